#pragma once
// The model's clipboard seam on the system clipboard. Each format name has its own private MIME
// type, so a block is found under its own format only and other programs do not take it for text.
#include <QString>

#include "platform/clipboard.h"

namespace zor {

class QtClipboard : public Clipboard {
public:
    void Put(const std::string& format, const std::vector<std::uint8_t>& bytes) override;
    bool Has(const std::string& format) const override;
    bool Get(const std::string& format, std::vector<std::uint8_t>& bytes) const override;
};

// The MIME type that carries a format name's blocks.
QString ClipboardMimeType(const std::string& format);

}  // namespace zor
