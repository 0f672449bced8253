// The node wrapper over pugixml: children, look-ups, values and the lines that errors name.
#include <gtest/gtest.h>

#include <functional>

#include "xml/runtimexml.h"
#include "xml/xmlnode.h"

using namespace zor;

namespace {

// Parses short XML texts into an XmlDocument and checks what its nodes answer: child order,
// look-ups, values and line numbers. A literal reaches the parser through XmlText::FromString,
// while JoinRuntimeXmlLines takes a file's bytes and name and drops the line breaks. Failing calls
// go through ErrorOf, which returns the XmlError's message or "no error"; an exception of another
// type passes through it and fails the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const XmlError& e) {
        return e.what();
    }
    return "no error";
}

TEST(XmlNode, ChildrenInOrderAndLookUps) {
    const XmlDocument doc(XmlText::FromString("<R><b>1</b>text<a>2</a><B>3</B><!-- c --><a>4</a></R>"));
    const XmlNode root = doc.Root();
    std::vector<std::string> names;
    for (const XmlNode& child : root.Children()) names.push_back(child.Name());
    // The loose text and the comment are left out, and names keep their case.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "B", "a"}));
    EXPECT_EQ(root.Child("a").Value(), "2");
    EXPECT_EQ(root.Child("B").Value(), "3");
    // Ignoring case, the earlier b matches first; the exact look-up above passes over it to the
    // third element.
    EXPECT_EQ(root.ChildNoCase("B").Value(), "1");
    EXPECT_FALSE(root.Child("c"));
    // Value of a missing child is empty and does not throw, so a look-up can be chained without a
    // check.
    EXPECT_FALSE(root.Child("c").Value());
}

TEST(XmlNode, ValuesOfTextEmptyAndContainerElements) {
    const XmlDocument doc(XmlText::FromString(
        "<R>\n  <t> a b </t>\n  <e></e>\n  <s/>\n  <d><![CDATA[x<y]]></d>\n  <c><x>1</x></c>\n  <m>1<x/></m>\n</R>"));
    const XmlNode root = doc.Root();
    EXPECT_EQ(root.Child("t").Value(), " a b ");
    // Both spellings of an empty element give no value, which differs from a value that is an
    // empty string.
    EXPECT_FALSE(root.Child("e").Value());
    EXPECT_FALSE(root.Child("s").Value());
    EXPECT_EQ(root.Child("d").Value(), "x<y");
    EXPECT_EQ(root.Child("c").ChildNodeCount(), 1);
    // The text 1 and the element x make two nodes. In c the single node is an element, so both
    // fail the single-text rule below.
    EXPECT_EQ(root.Child("m").ChildNodeCount(), 2);
    EXPECT_EQ(ErrorOf([&] { (void)root.Child("c").Value(); }),
              "Element \"c\" does not contain a single text node (element c, line 6)");
    EXPECT_NE(ErrorOf([&] { (void)root.Child("m").Value(); }).find("does not contain a single text node"),
              std::string::npos);
}

TEST(XmlNode, LinesOfJoinedFileLines) {
    // The lines of a file are joined without separator; the element still knows its line.
    const XmlText text = JoinRuntimeXmlLines("<R>\r\n  <a>1</a>\r\n\r\n  <b>caf\xE9</b>\n<c/></R>\r\n", "house.xml");
    EXPECT_EQ(text.Text, "<R>  <a>1</a>  <b>caf\u00E9</b><c/></R>");
    const XmlDocument doc(text);
    EXPECT_EQ(doc.Root().Line(), 1);
    EXPECT_EQ(doc.Root().Child("a").Line(), 2);
    EXPECT_EQ(doc.Root().Child("b").Line(), 4);
    EXPECT_EQ(doc.Root().Child("c").Line(), 5);
    EXPECT_EQ(doc.Root().Child("b").Value(), "caf\u00E9");
    EXPECT_EQ(doc.Root().Child("c").Where(), " (element c, line 5 of house.xml)");
}

TEST(XmlDocument, MalformedTextNamesReasonLineAndFile) {
    const struct {
        const char* bytes;
        const char* message;
    } cases[] = {
        {"<R>\r\n  <a>1</b>\r\n</R>", "Malformed XML: Start-end tags mismatch (line 2 of house.xml)"},
        {"<R>\r\n<a>1</a>\r\n", "Malformed XML: Start-end tags mismatch (line 2 of house.xml)"},
        {"", "Malformed XML: No document element found (line 1 of house.xml)"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { XmlDocument doc(JoinRuntimeXmlLines(c.bytes, "house.xml")); });
        // rfind from position 0 matches only a prefix, so the message may carry more after the
        // file name.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(XmlDocument, NoEntityOfADocumentTypeIsExpanded) {
    const XmlDocument doc(XmlText::FromString(
        "<!DOCTYPE R [<!ENTITY x SYSTEM \"file:///etc/passwd\"><!ENTITY y \"yy\">]><R><a>&x;&y;</a></R>"));
    // Both references stay as literal text: the external file is not read, and y does not become
    // "yy".
    EXPECT_EQ(doc.Root().Child("a").Value(), "&x;&y;");
}

}  // namespace
