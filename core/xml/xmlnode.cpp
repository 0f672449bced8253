/*
 * Wraps a parsed pugixml tree so that its elements can be read by name and errors can say where
 * they occurred. XmlText records where lines start, XmlDocument keeps that text together with the
 * tree, and XmlNode is a light handle on an element of it. Look-ups on a null node give null nodes
 * or empty results, so chained calls need no checks in between. The handles hold plain pointers
 * into the document and must not outlive it.
 */
#include "xml/xmlnode.h"

#include <algorithm>

#include <pugixml.hpp>

#include "objects/objectstream.h"


namespace zor {

// The text itself is stored unchanged, so parser offsets still match the recorded starts. "a\r\nb"
// yields the starts 0 and 3, since CR LF counts as one line end. A line end at the very end of the
// text opens no further line.
XmlText XmlText::FromString(std::string Text, std::string SourceName) {
    XmlText out;
    out.SourceName = std::move(SourceName);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        if ((Text[i] == '\n' || Text[i] == '\r') && i + 1 < Text.size()) out.LineStarts.push_back(i + 1);
    }
    out.Text = std::move(Text);
    return out;
}

int XmlText::LineAt(std::size_t Offset) const {
    const auto it = std::upper_bound(LineStarts.begin(), LineStarts.end(), Offset);
    return static_cast<int>(std::max<std::ptrdiff_t>(1, it - LineStarts.begin()));
}

std::string XmlText::Where(std::size_t Offset, std::string_view Element) const {
    std::string out = " (";
    if (!Element.empty()) out += "element " + std::string(Element) + ", ";
    out += "line " + std::to_string(LineAt(Offset));
    if (!SourceName.empty()) out += " of " + SourceName;
    return out + ")";
}

// Keeping the raw internal pointer lets the header get by with forward declarations of the pugixml
// types.
XmlNode::XmlNode(const pugi::xml_node& Node, const XmlText* Source)
    : node_(Node.internal_object()), source_(Source) {}

namespace {
pugi::xml_node Pugi(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Folds A to Z without consulting the locale, so bytes outside ASCII must match exactly. Comparing
// sizes first keeps std::equal from reading past the end of b.
bool SameAsciiText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}
}  // namespace

std::string XmlNode::Name() const { return node_ ? Pugi(node_).name() : std::string(); }

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> out;
    if (!node_) return out;
    for (pugi::xml_node child : Pugi(node_).children())
        if (child.type() == pugi::node_element) out.emplace_back(child, source_);
    return out;
}

// Under pugi::parse_default, which XmlDocument uses, comments and whitespace-only text do not
// become nodes, so indentation does not raise the count.
int XmlNode::ChildNodeCount() const {
    if (!node_) return 0;
    int count = 0;
    for (pugi::xml_node child : Pugi(node_).children()) {
        (void)child;
        ++count;
    }
    return count;
}

XmlNode XmlNode::Child(std::string_view Name) const {
    if (!node_) return {};
    for (pugi::xml_node child : Pugi(node_).children())
        if (child.type() == pugi::node_element && Name == child.name()) return XmlNode(child, source_);
    return {};
}

XmlNode XmlNode::ChildNoCase(std::string_view Name) const {
    if (!node_) return {};
    for (pugi::xml_node child : Pugi(node_).children())
        if (child.type() == pugi::node_element && SameAsciiText(Name, child.name())) return XmlNode(child, source_);
    return {};
}

std::optional<std::string> XmlNode::Attribute(std::string_view Name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute attribute : Pugi(node_).attributes())
        if (Name == attribute.name()) {
            // The encoding is checked when the attribute is asked for, so a damaged value that
            // nobody reads raises no error.
            std::string value = attribute.value();
            if (!IsValidUtf8(value))
                throw XmlError("Attribute \"" + std::string(Name) + "\" holds text that is not valid Unicode" +
                               Where());
            return value;
        }
    return std::nullopt;
}

std::optional<std::string> XmlNode::Value() const {
    if (!node_) return std::nullopt;
    const pugi::xml_node node = Pugi(node_);
    const pugi::xml_node first = node.first_child();
    if (!first) return std::nullopt;
    const bool text = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
    // Text followed by a CDATA section makes two child nodes and is refused too, as in
    // <a>x<![CDATA[y]]></a>.
    if (!text || first.next_sibling())
        throw XmlError("Element \"" + Name() + "\" does not contain a single text node" + Where());
    std::string value = first.value();
    if (value.empty()) return std::nullopt;
    // A character reference to a surrogate or past U+10FFFF, or a damaged byte of a UTF-8 file,
    // would be stored and make the saved project unreadable.
    if (!IsValidUtf8(value))
        throw XmlError("Element \"" + Name() + "\" holds text that is not valid Unicode" + Where());
    return value;
}

int XmlNode::Line() const {
    if (!node_ || !source_) return 0;
    const std::ptrdiff_t offset = Pugi(node_).offset_debug();
    return offset < 0 ? 0 : source_->LineAt(static_cast<std::size_t>(offset));
}

std::string XmlNode::Where() const {
    if (!node_ || !source_) return {};
    const std::ptrdiff_t offset = Pugi(node_).offset_debug();
    return source_->Where(offset < 0 ? 0 : static_cast<std::size_t>(offset), Name());
}

// load_buffer parses a copy of its own, so the text stays as given and offsets in the tree can be
// looked up in it.
XmlDocument::XmlDocument(XmlText Text)
    : text_(std::make_unique<XmlText>(std::move(Text))), doc_(std::make_unique<pugi::xml_document>()) {
    // No DTD is read and no entity outside the five predefined ones is expanded: a file cannot make
    // the reader fetch or grow anything.
    const pugi::xml_parse_result result =
        doc_->load_buffer(text_->Text.data(), text_->Text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
        throw XmlError(std::string("Malformed XML: ") + result.description() + text_->Where(offset));
    }
}

// Defined here because destroying the unique_ptr needs the complete pugi::xml_document, which the
// header merely declares.
XmlDocument::~XmlDocument() = default;

XmlNode XmlDocument::Root() const { return XmlNode(doc_->document_element(), text_.get()); }

}  // namespace zor
