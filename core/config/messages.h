#pragma once
// User messages kept by number in "ERRORS.TXT" in the library folder, so that their wording can
// change without a new program.
#include <string>
#include <vector>

#include "platform/userinterface.h"

namespace zor {

// The raw text of a message number: the rest of its line after the one separator character, up to
// the first tab. Not found: an "Internal Error" dialog and an empty text. A missing file or a line
// that does not begin with a number raises InOutError.
bool LookupErrorText(int Number, std::string& Text);

// Every "|" becomes a line break.
std::string BarsToLineBreaks(const std::string& Text);

// Fills "%s" placeholders (also "%0:s" with an index) from Args in order; "%%" is a percent sign.
std::string FormatMessage(const std::string& Text, const std::vector<std::string>& Args);

// Looks the number up, fills in Args, shows it in a dialog of the kind (Yes/No for a confirmation,
// OK otherwise) and returns the button pressed. An empty text raises ZorError.
int ErrorMessage(int Number, MsgDlgType DlgType, const std::vector<std::string>& Args);

}  // namespace zor
