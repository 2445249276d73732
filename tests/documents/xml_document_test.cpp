#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/scratch.h"
#include "transfer/documents/xml_document.h"

namespace {

using testsupport::ScratchDir;

TEST(XmlParse, MessagesAndOffsets) {
  struct Case {
    const char* text;
    bool wellFormed;
    const char* message;
  };
  const Case cases[] = {
      {"", false, "Empty document"},
      {"  \r\n", false, "No root element"},
      {"<a/><b/>", false, "Root element has sibling"},
      {"<a><b></a>", false, "End tag 'a' at offset 6 does not match start tag 'b' at offset 3"},
      {"<a><b>", false, "Element 'b' at offset 3 not ended"},
      {"</a>", false, "No root element"},
      {"<a></b></a>", false, "No start tag for end tag 'b' at offset 3"},
      {"<a><b x=1/></a>", false, "End tag 'a' at offset 11 does not match start tag 'b' at offset 3"},
      {"<a><!-x--></a>", false, "Incorrect comment tag at offset 6"},
      {"<a><!x></a>", false, "Incorrect ! tag at offset 5"},
      {"<a><![X[]]></a>", false, "Incorrect tag at offset 6"},
      {"<a>< b</a>", false, "Incorrect tag name character at offset 4"},
      {"<r><a\"x></a></r>", false, "Incorrect tag name character at offset 5"},
      {"<a\"x></a>", false, "No root element"},
      {"<a><!-- x", false, "Comment at offset 3 unterminated"},
      {"<a><![CDATA[x", false, "CDATA Section at offset 3 unterminated"},
      {"<a><?pi x", false, "Processing instruction at offset 3 unterminated"},
      {"<r/><!DOCTYPE a [<!ELEMENT a ANY>", false, "Doctype at offset 4 unterminated"},
      {"<r><a b='x", false, "Element tag at offset 3 unterminated"},
      {"<a></a", false, "Element end tag at offset 3 unterminated"},
      {"<a><", false, "Element tag at offset 3 unterminated"},
      {"<A></a>", false, "No start tag for end tag 'a' at offset 3"},
      {"<?xml version='1.0'?>\r\n<!DOCTYPE a [<!ELEMENT a ANY>]>\r\n"
       "<a x=\"1>2\" y='\"/>'><!-- c --><![CDATA[<b>]]>t<b/><c></c></a>\r\n",
       true, ""},
      {"<a><b /><c x='1'/><d x=\"2\" /></a>", true, ""},
      {"<\xC3\xA9t\xC3\xA9/>", true, ""},
  };
  for (const Case& c : cases) {
    CXmlDocument doc;
    EXPECT_EQ(doc.setDocument(c.text), c.wellFormed) << c.text;
    EXPECT_EQ(doc.isWellFormed(), c.wellFormed) << c.text;
    EXPECT_EQ(doc.resultText(), c.message) << c.text;
    EXPECT_EQ(doc.document(), c.text);
  }
}

TEST(XmlParse, IgnoreCaseFlagMatchesEndTags) {
  CXmlDocument doc(CXmlDocument::kIgnoreCase);
  EXPECT_TRUE(doc.setDocument("<Root><b></B></root>"));
  ASSERT_TRUE(doc.findElement("root"));
  EXPECT_EQ(doc.tagName(), "Root");
}

TEST(XmlParse, UnendedElementKeepsItsChildrenReachable) {
  CXmlDocument doc;
  EXPECT_FALSE(doc.setDocument("<a><b><c k='1'/></a>"));
  // b was never ended: its child c is moved up beside it.
  ASSERT_TRUE(doc.findElement("a"));
  ASSERT_TRUE(doc.intoElement());
  ASSERT_TRUE(doc.findElement("b"));
  ASSERT_TRUE(doc.findElement("c"));
  EXPECT_EQ(doc.getAttribute("k"), "1");
}

TEST(XmlNavigation, AttributesAreReadUnescaped) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r><x v='a&amp;b&#65;&#x263A;' w=\"2\" bare=3 /><y/><x v='second'/></r>"));
  ASSERT_TRUE(doc.findElement("r"));
  ASSERT_TRUE(doc.intoElement());
  ASSERT_TRUE(doc.findElement("x"));
  EXPECT_EQ(doc.getAttribute("v"), "a&bA\xE2\x98\xBA");
  EXPECT_EQ(doc.getAttribute("bare"), "3");
  EXPECT_EQ(doc.getAttribute("missing"), "");
  EXPECT_EQ(doc.attributeName(0), "v");
  EXPECT_EQ(doc.attributeName(1), "w");
  EXPECT_EQ(doc.attributeName(3), "");
  const auto all = doc.attributes();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].first, "bare");
  ASSERT_TRUE(doc.findElement("x"));
  EXPECT_EQ(doc.getAttribute("v"), "second");
  EXPECT_FALSE(doc.findElement("x"));
  ASSERT_TRUE(doc.outOfElement());
  EXPECT_EQ(doc.tagName(), "r");
  EXPECT_FALSE(doc.outOfElement());
}

// The allocation-free reads see exactly what the copying ones see.
TEST(XmlNavigation, AttributeViewsAgreeWithTheCopyingReads) {
  struct Case {
    const char* tag;
    std::vector<std::pair<std::string, std::string>> all;  // name, decoded value, in order
  };
  const Case cases[] = {
      {"<x/>", {}},
      {"<x v='a&amp;b&#65;' w=\"\" bare=3 />", {{"v", "a&bA"}, {"w", ""}, {"bare", "3"}}},
      {"<x d='1' e='&lt;' d='2'/>", {{"d", "1"}, {"e", "<"}, {"d", "2"}}},  // a lookup finds the first d
      {"<x a = 'spaced' / = flag z=\"q'q\"></x>", {{"a", "spaced"}, {"flag", ""}, {"z", "q'q"}}},
      {"<x p='&unknown; & &amp'></x>", {{"p", "&unknown; & &amp"}}},
  };
  for (const Case& c : cases) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.setDocument(c.tag)) << c.tag;
    ASSERT_TRUE(doc.findElement());
    EXPECT_EQ(doc.tagNameView(), "x");
    EXPECT_EQ(doc.attributes(), c.all) << c.tag;
    std::vector<std::pair<std::string, std::string>> viewed;
    std::string_view name, raw;
    std::string scratch = "left over";
    for (size_t cursor = 0; doc.nextAttribute(cursor, name, raw);)
      viewed.emplace_back(std::string(name), std::string(CXmlDocument::decoded(raw, scratch)));
    EXPECT_EQ(viewed, c.all) << c.tag;
    for (const auto& nv : c.all) {
      std::string value = "stale";
      ASSERT_TRUE(doc.getAttribute(std::string_view(nv.first), value)) << nv.first;
      EXPECT_EQ(value, doc.getAttribute(nv.first.c_str())) << nv.first;
      ASSERT_TRUE(doc.findAttributeRaw(nv.first, raw));
      EXPECT_EQ(CXmlDocument::unescapeText(raw.data(), raw.size()), value);
    }
    std::string value = "stale";
    EXPECT_FALSE(doc.getAttribute(std::string_view("missing"), value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(doc.findAttributeRaw("", raw));
  }
  // Nothing to read before an element is found.
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r a='1'><![CDATA[<b>]]>t&amp;u</r>"));
  size_t cursor = 0;
  std::string_view name, raw;
  EXPECT_FALSE(doc.nextAttribute(cursor, name, raw));
  EXPECT_EQ(doc.tagNameView(), "");
  ASSERT_TRUE(doc.findElement());
  std::string data = "stale";
  doc.getData(data);
  EXPECT_EQ(data, "<b>t&u");
  EXPECT_EQ(data, doc.getData());
}

TEST(XmlEscaping, UnescapeTable) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
      {"&#65;&#x41;&#X41;", "AA&#X41;"},
      {"&#233;", "\xC3\xA9"},
      {"&#x1F600;", "\xF0\x9F\x98\x80"},
      {"&#0;", "&#0;"},
      {"&#;", "&#;"},
      {"&#65", "&#65"},
      {"&#123456789;", "&#123456789;"},
      {"&#x110000;", "&#x110000;"},
      {"&foo; & &", "&foo; & &"},
      {"a&", "a&"},
  };
  for (const Case& c : cases) EXPECT_EQ(CXmlDocument::unescapeText(c.in, std::strlen(c.in)), c.out) << c.in;
}

TEST(XmlEscaping, EscapeTable) {
  struct Case {
    const char* in;
    bool attribute;
    bool keepRefs;
    const char* out;
  };
  const Case cases[] = {
      {"a<b>&c", false, false, "a&lt;b&gt;&amp;c"},
      {"'\"", false, false, "'\""},
      {"'\"", true, false, "&apos;&quot;"},
      {"&amp; &#65; &x.y-z; & &1;", false, true, "&amp; &#65; &x.y-z; &amp; &amp;1;"},
      {"&amp;", false, false, "&amp;amp;"},
  };
  for (const Case& c : cases) EXPECT_EQ(CXmlDocument::escapeText(c.in, c.attribute, c.keepRefs), c.out) << c.in;
}

TEST(XmlEdit, SetAttributeEscapesAndKeepsIndexConsistent) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r a='1'><c k='v'/></r>"));
  ASSERT_TRUE(doc.findElement("r"));
  ASSERT_TRUE(doc.setAttribute("b", "say \"<hi>\""));
  ASSERT_TRUE(doc.setAttribute("a", "longer value"));
  EXPECT_EQ(doc.document(), "<r a='longer value' b=\"say &quot;&lt;hi&gt;&quot;\"><c k='v'/></r>");
  EXPECT_EQ(doc.getAttribute("b"), "say \"<hi>\"");
  ASSERT_TRUE(doc.intoElement());
  ASSERT_TRUE(doc.findElement("c"));
  EXPECT_EQ(doc.getAttribute("k"), "v");
  ASSERT_TRUE(doc.setAttribute("k", ""));
  ASSERT_TRUE(doc.setAttribute("n", "1"));
  EXPECT_EQ(doc.document(), "<r a='longer value' b=\"say &quot;&lt;hi&gt;&quot;\"><c k='' n=\"1\"/></r>");
  // The edited text parses to the same thing.
  CXmlDocument again;
  EXPECT_TRUE(again.setDocument(doc.document()));
}

TEST(XmlEdit, ValueInPartsIsWrittenEscapedInPlace) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r a='1' b=\"\"><c k='v'/></r>"));
  ASSERT_TRUE(doc.findElement("r"));
  ASSERT_TRUE(doc.setAttribute("a", {"p<", "&q", ""}));
  ASSERT_TRUE(doc.setAttribute("b", {"1", "\"2'"}));
  ASSERT_TRUE(doc.setAttribute("n", {}));
  // A part as large as the document goes in whole.
  const std::string big(1 << 20, 'z');
  ASSERT_TRUE(doc.setAttribute("big", {"3|", big}));
  EXPECT_EQ(doc.document(), "<r a='p&lt;&amp;q' b=\"1&quot;2&apos;\" n=\"\" big=\"3|" + big + "\"><c k='v'/></r>");
  EXPECT_EQ(doc.getAttribute("a"), "p<&q");
  EXPECT_EQ(doc.getAttribute("b"), "1\"2'");
  // The index still finds the child behind the grown start tag.
  ASSERT_TRUE(doc.intoElement());
  ASSERT_TRUE(doc.findElement("c"));
  EXPECT_EQ(doc.getAttribute("k"), "v");
  CXmlDocument again;
  EXPECT_TRUE(again.setDocument(doc.document()));
}

TEST(XmlEdit, NamesThatWouldBreakTheDocumentAreRefused) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r/>"));
  ASSERT_TRUE(doc.findElement());
  for (const char* bad : {"", "a\"b", "a b", "1a", "a>", "a/", "|", "{a", "~"}) {
    EXPECT_FALSE(doc.setAttribute(bad, "v")) << bad;
    EXPECT_FALSE(doc.addElement(bad)) << bad;
  }
  EXPECT_FALSE(doc.setAttribute(std::string("type\0x", 6), "v"));
  EXPECT_EQ(doc.document(), "<r/>");
  EXPECT_TRUE(doc.setAttribute("ns:a-b.c_d", "v"));
}

TEST(XmlEdit, AddElementOpensEmptyParentWithLines) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.addElement("format"));
  EXPECT_EQ(doc.document(), "<format/>\r\n");
  EXPECT_TRUE(doc.isWellFormed());
  ASSERT_TRUE(doc.setAttribute("v", "1"));
  ASSERT_TRUE(doc.intoElement());
  ASSERT_TRUE(doc.addElement("common"));
  EXPECT_EQ(doc.document(), "<format v=\"1\">\r\n<common/>\r\n</format>\r\n");
  ASSERT_TRUE(doc.addElement("second", "a<b"));
  ASSERT_TRUE(doc.addElement("third", "x]]>y", CXmlDocument::kAddCdata));
  EXPECT_EQ(doc.document(),
            "<format v=\"1\">\r\n<common/>\r\n<second>a&lt;b</second>\r\n"
            "<third><![CDATA[x]]]]><![CDATA[>y]]></third>\r\n</format>\r\n");
  ASSERT_TRUE(doc.addElement("leaf", nullptr, CXmlDocument::kAddNoLines | CXmlDocument::kAddEmptySpace));
  ASSERT_TRUE(doc.setAttribute("z", "1"));
  EXPECT_EQ(doc.document(),
            "<format v=\"1\">\r\n<common/>\r\n<second>a&lt;b</second>\r\n"
            "<third><![CDATA[x]]]]><![CDATA[>y]]></third><leaf z=\"1\" />\r\n</format>\r\n");
  CXmlDocument reparsed;
  ASSERT_TRUE(reparsed.setDocument(doc.document()));
  ASSERT_TRUE(reparsed.findElement("format"));
  ASSERT_TRUE(reparsed.intoElement());
  ASSERT_TRUE(reparsed.findElement("third"));
  EXPECT_EQ(reparsed.getData(), "x]]>y");
}

TEST(XmlEdit, AddChildAndRemove) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument("<r>\r\n<a/>\r\n<b/>\r\n</r>"));
  ASSERT_TRUE(doc.findElement("r"));
  ASSERT_TRUE(doc.addElement("last", nullptr, CXmlDocument::kAddChild));
  EXPECT_EQ(doc.document(), "<r>\r\n<a/>\r\n<b/>\r\n<last/>\r\n</r>");
  ASSERT_TRUE(doc.removeElement());  // back to b
  EXPECT_EQ(doc.tagName(), "b");
  ASSERT_TRUE(doc.removeElement());
  EXPECT_EQ(doc.tagName(), "a");
  EXPECT_EQ(doc.document(), "<r>\r\n<a/>\r\n</r>");
  ASSERT_TRUE(doc.addElement("n"));  // after the current element a
  EXPECT_EQ(doc.document(), "<r>\r\n<a/>\r\n<n/>\r\n</r>");
  CXmlDocument copy(doc);
  ASSERT_TRUE(doc.removeElement());
  EXPECT_EQ(copy.tagName(), "n");
  EXPECT_EQ(copy.document(), "<r>\r\n<a/>\r\n<n/>\r\n</r>");
}

TEST(XmlFiles, LoadAndSaveReportBytesAndErrors) {
  ScratchDir dir;
  CXmlDocument doc;
  EXPECT_FALSE(doc.loadFile(dir / "missing.xml"));
  EXPECT_EQ(doc.resultText(), "does not exist");
  testsupport::WriteFile(dir / "good.xml", "<a>\r\n</a>");
  EXPECT_TRUE(doc.loadFile(dir / "good.xml"));
  EXPECT_EQ(doc.resultText(), "9 bytes");
  testsupport::WriteFile(dir / "bad.xml", "<a><b></a>");
  EXPECT_FALSE(doc.loadFile(dir / "bad.xml"));
  EXPECT_EQ(doc.resultText(), "10 bytes, End tag 'a' at offset 6 does not match start tag 'b' at offset 3");
  EXPECT_TRUE(doc.saveFile(dir / "out.xml"));
  EXPECT_EQ(testsupport::ReadFile(dir / "out.xml"), "<a><b></a>");
  EXPECT_FALSE(doc.saveFile(dir / "no/such/folder/out.xml"));
  EXPECT_EQ(doc.resultText(), "cannot be written: No such file or directory");
  // Files read only up to a limit, and only regular ones.
  EXPECT_FALSE(doc.loadFile(dir / "good.xml", 8));
  EXPECT_EQ(doc.resultText(), "is larger than 8 bytes");
  EXPECT_EQ(doc.document(), "");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(doc.loadFile(dir / "fifo"));
  EXPECT_EQ(doc.resultText(), "is a FIFO, not a regular file");
}

TEST(XmlParse, LargeDocumentIndexesEveryElement) {
  // More elements than one index segment holds.
  std::string text = "<r>";
  for (int i = 0; i < 70000; ++i) text += "<i n='" + std::to_string(i) + "'/>";
  text += "</r>";
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument(text));
  ASSERT_TRUE(doc.findElement("r"));
  ASSERT_TRUE(doc.intoElement());
  int count = 0;
  std::string last;
  while (doc.findElement("i")) {
    ++count;
    last = doc.getAttribute("n");
  }
  EXPECT_EQ(count, 70000);
  EXPECT_EQ(last, "69999");
}

}  // namespace

TEST(XmlEdit, ADamagedStartTagIsNotEdited) {
  // The lenient parser accepts this tag; its attribute area is not well formed,
  // so an edit could not know where values end.
  const std::string text = "<r a\" x='1>\"/>";
  CXmlDocument doc;
  ASSERT_TRUE(doc.setDocument(text));
  ASSERT_TRUE(doc.findElement());
  EXPECT_FALSE(doc.setAttribute("x", "2"));
  EXPECT_EQ(doc.document(), text);
  CXmlDocument clean;
  ASSERT_TRUE(clean.setDocument("<r a=\"1\" b='2' c />"));
  ASSERT_TRUE(clean.findElement());
  EXPECT_TRUE(clean.setAttribute("b", "3"));
  EXPECT_EQ(clean.getAttribute("b"), "3");
}
