#pragma once
// The text building blocks of the exchanged XML: Boolean and number texts, the character escapes,
// the comma text of string lists and the single-byte encoding of a whole document.
#include <string>
#include <string_view>
#include <vector>

#include "platform/floattext.h"

namespace zor {

struct PropInfo;

// "true" or "false".
std::string BoolText(bool Value);

// The escapes of the runtime XML, each replacing every occurrence, "&" first so that the
// ampersands of the references are not escaped again. Texts are UTF-8.
std::string EscapeXmlText(std::string_view Text);
// The reverse replacements in the same order ("&#38;" back to "&" first).
std::string UnescapeXmlText(std::string_view Text);

// The one-line form of a list of texts: items joined by commas; an item holding a blank, a control
// character, a comma or a double quote is quoted with its inner quotes doubled; a list of one
// empty item is "\"\"", an empty list nothing.
std::string CommaText(const std::vector<std::string>& Items);
// Clears Items and takes the items of Text in order: a quoted item up to its closing quote
// (doubled quotes standing for one), an unquoted one up to the next comma, blank or control
// character; blanks around separators are skipped, and a comma at the very end adds an empty item.
void SetCommaText(std::vector<std::string>& Items, std::string_view Text);
std::vector<std::string> FromCommaText(std::string_view Text);

// A UTF-8 document as the single-byte text declared ISO-8859-1: code points up to U+00FF as one
// byte, every other one as a character reference "&#N;". Characters XML 1.0 cannot carry (the
// control characters but TAB, LF and CR, U+FFFE, U+FFFF) are dropped, so that every parser reads
// what is written; a byte that is not UTF-8 becomes U+FFFD.
std::string Utf8ToXmlLatin1(std::string_view Text);
// ISO-8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view Text);
// UTF-8 text as a UTF-8 document can carry it: the characters XML 1.0 cannot carry dropped as
// Utf8ToXmlLatin1 drops them, a byte that is not UTF-8 turned into U+FFFD.
std::string Utf8ForXml(std::string_view Text);

// Index of an enumeration or Boolean value name as an exchanged file may give it, without regard to
// case: the type's own names, and for the gap sizes of windows and doors also the louvres'
// "gsolSmall", "gsolMedium", "gsolLarge", which the runtime XML's table gives for all three gap
// sizes; -1 for a name the type does not have.
int XmlEnumValueIndex(const PropInfo& Prop, std::string_view Value);

}  // namespace zor
