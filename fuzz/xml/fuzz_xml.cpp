// Parses arbitrary bytes, walks every element and its attributes, then edits
// the document; an edited well-formed document must stay well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "transfer/documents/xml_document.h"

namespace {

void Walk(CXmlDocument& doc, int depth) {
  while (doc.findElement()) {
    doc.tagName();
    for (const auto& a : doc.attributes()) doc.getAttribute(a.first.c_str());
    doc.attributeName(1);
    doc.getData();
    if (depth < 64 && doc.intoElement()) {
      Walk(doc, depth + 1);
      doc.outOfElement();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CXmlDocument doc;
  const bool wellFormed = doc.setDocument(text);
  Walk(doc, 0);
  CXmlDocument ci(CXmlDocument::kIgnoreCase);
  ci.setDocument(text);
  Walk(ci, 0);

  doc.resetPosition();
  if (doc.findElement()) {
    doc.setAttribute("fz", text.substr(0, 16));
    doc.setAttribute("fz", "<\"&'>");
    doc.intoElement();
    doc.findElement();
    doc.addElement("added", "x]]>y", CXmlDocument::kAddCdata);
    doc.addElement("child", nullptr, CXmlDocument::kAddChild);
    doc.setAttribute("k", "v");
    doc.removeElement();
    if (wellFormed) {
      CXmlDocument again;
      if (!again.setDocument(doc.document())) std::abort();
    }
  }
  CXmlDocument::unescapeText(text.data(), text.size());
  CXmlDocument::escapeText(text, true, true);
  return 0;
}
