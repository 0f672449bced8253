/*
 * Keeps byte blocks by format name in memory and decides which clipboard the program uses. A null
 * installed pointer stands for the program-wide in-memory one, so callers get a reference in
 * either case.
 */
#include "platform/clipboard.h"

#include "platform/seams.h"

namespace zor {

void MemoryClipboard::Put(const std::string& format, const std::vector<std::uint8_t>& bytes) {
    blocks_.clear();
    blocks_[format] = bytes;
}

bool MemoryClipboard::Has(const std::string& format) const { return blocks_.count(format) != 0; }

bool MemoryClipboard::Get(const std::string& format, std::vector<std::uint8_t>& bytes) const {
    auto it = blocks_.find(format);
    if (it == blocks_.end()) return false;
    bytes = it->second;
    return true;
}

namespace {
MemoryClipboard& ProgramClipboard() { return Seams().ProgramClipboard; }
Clipboard*& Installed() { return Seams().InstalledClipboard; }
}  // namespace

Clipboard& TheClipboard() {
    Clipboard* c = Installed();
    return c ? *c : ProgramClipboard();
}

void SetClipboard(Clipboard* clipboard) { Installed() = clipboard; }

// The previous pointer is saved before the new one goes in. Nested scopes must end in reverse
// order, or a clipboard already destroyed could be installed again.
ScopedMemoryClipboard::ScopedMemoryClipboard() : previous_(Installed()) { SetClipboard(&clipboard_); }
ScopedMemoryClipboard::~ScopedMemoryClipboard() { SetClipboard(previous_); }

}  // namespace zor
