#pragma once
// The clipboard seam: model code puts and takes byte blocks under a format name (one per element
// class and element list). Tests and batch runs use the in-memory clipboard installed by default;
// the rating program installs one on the system clipboard with a private type per format name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zor {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the whole clipboard content by one block under the format.
    virtual void Put(const std::string& format, const std::vector<std::uint8_t>& bytes) = 0;
    virtual bool Has(const std::string& format) const = 0;
    // The block under the format; false (and bytes untouched) when there is none.
    virtual bool Get(const std::string& format, std::vector<std::uint8_t>& bytes) const = 0;
};

// Holds the blocks in memory.
class MemoryClipboard : public Clipboard {
public:
    void Put(const std::string& format, const std::vector<std::uint8_t>& bytes) override;
    bool Has(const std::string& format) const override;
    bool Get(const std::string& format, std::vector<std::uint8_t>& bytes) const override;
    void Clear() { blocks_.clear(); }

private:
    std::map<std::string, std::vector<std::uint8_t>> blocks_;
};

// The installed clipboard; a program-wide in-memory one until another is installed.
Clipboard& TheClipboard();
// Installs a clipboard (not owned); nullptr restores the in-memory one.
void SetClipboard(Clipboard* clipboard);

// Installs a fresh in-memory clipboard for the lifetime of the object (tests).
class ScopedMemoryClipboard {
public:
    ScopedMemoryClipboard();
    ~ScopedMemoryClipboard();
    ScopedMemoryClipboard(const ScopedMemoryClipboard&) = delete;
    ScopedMemoryClipboard& operator=(const ScopedMemoryClipboard&) = delete;
    MemoryClipboard& clipboard() { return clipboard_; }

private:
    MemoryClipboard clipboard_;
    Clipboard* previous_;
};

}  // namespace zor
