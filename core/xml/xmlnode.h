#pragma once
// A thin wrapper over pugixml for reading the exchanged XML: a parsed document that knows where
// the lines of its text start (also when they were joined without separators), and its element
// nodes with their children, look-ups and values. Reading errors name the element, its line and
// the file.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace zor {

// An exchanged XML file that cannot be read: malformed, holding a value that does not fit its
// element, or lacking what a project needs. The message names the element, the line and the file.
class XmlError : public ZorError {
public:
    using ZorError::ZorError;
};

// A document's text (UTF-8) with the offsets at which its lines start, and the name of the file it
// came from (empty for text from elsewhere).
struct XmlText {
    std::string Text;
    std::vector<std::size_t> LineStarts{0};
    std::string SourceName;

    // Text whose lines end with LF (CR LF, or a lone CR).
    static XmlText FromString(std::string Text, std::string SourceName = {});
    // The 1-based line of the character at Offset.
    int LineAt(std::size_t Offset) const;
    // " (line 3 of house.xml)", " (element prTerrain, line 3 of house.xml)"; no file part without a
    // source name.
    std::string Where(std::size_t Offset, std::string_view Element = {}) const;
};

class XmlNode {
public:
    XmlNode() = default;
    XmlNode(const pugi::xml_node& Node, const XmlText* Source);

    explicit operator bool() const { return node_ != nullptr; }
    std::string Name() const;
    // The element children in document order.
    std::vector<XmlNode> Children() const;
    // Every child node (text and elements) counts.
    int ChildNodeCount() const;
    // The first element child of exactly that name; a null node when there is none.
    XmlNode Child(std::string_view Name) const;
    // The same, the ASCII letters compared without regard to case.
    XmlNode ChildNoCase(std::string_view Name) const;
    // The text of an element holding one text node; nothing for an element without children or
    // with an empty text. XmlError "Element "x" does not contain a single text node" otherwise.
    std::optional<std::string> Value() const;
    // The value of the attribute of exactly that name; nothing when the element has none.
    std::optional<std::string> Attribute(std::string_view Name) const;
    // The 1-based line of the element in its file.
    int Line() const;
    // Where() of the element's own text.
    std::string Where() const;

private:
    pugi::xml_node_struct* node_ = nullptr;
    const XmlText* source_ = nullptr;
};

class XmlDocument {
public:
    // Parses the text; a text that is not well-formed XML raises XmlError naming the reason, the
    // line and the file.
    explicit XmlDocument(XmlText Text);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The root element; a null node for a document without one.
    XmlNode Root() const;
    const XmlText& Source() const { return *text_; }

private:
    std::unique_ptr<XmlText> text_;
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace zor
