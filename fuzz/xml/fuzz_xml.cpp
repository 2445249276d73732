// Parses arbitrary bytes, walks every element and its attributes, then edits
// the document; an edited well-formed document must stay well formed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "transfer/documents/xml_document.h"

namespace {

// Visits each element at this level and recurses into children, stopping at 64 levels so deep
// nesting cannot exhaust the stack. Each step checks the copying accessors against the view
// accessors.
void Walk(CXmlDocument& doc, int depth) {
  while (doc.findElement()) {
    doc.tagName();
    const auto all = doc.attributes();
    for (const auto& a : all) doc.getAttribute(a.first.c_str());
    // The views read what the copies read.
    std::string_view name, raw;
    std::string scratch, value;
    size_t n = 0;
    // nextAttribute advances cursor itself. n counts the attributes, so the n-th view must match
    // the n-th pair of attributes(), with the raw value compared after decoding into scratch.
    for (size_t cursor = 0; doc.nextAttribute(cursor, name, raw); ++n) {
      if (n >= all.size() || all[n].first != name || all[n].second != CXmlDocument::decoded(raw, scratch)) std::abort();
      if (!doc.getAttribute(name, value)) std::abort();
      // A C string cannot carry a name with a NUL byte in it.
      if (name.find('\0') == std::string_view::npos && value != doc.getAttribute(std::string(name).c_str()))
        std::abort();
    }
    // The view walk must find exactly as many attributes as the copy, not fewer.
    if (n != all.size()) std::abort();
    doc.attributeName(1);
    doc.getData(value);
    if (value != doc.getData() || doc.tagNameView() != doc.tagName()) std::abort();
    // intoElement and outOfElement are paired, so the outer findElement loop carries on among the
    // siblings.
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
  // Remembered so that the edited document is required to parse only when the input itself was
  // well formed.
  const bool wellFormed = doc.setDocument(text);
  Walk(doc, 0);
  CXmlDocument ci(CXmlDocument::kIgnoreCase);
  ci.setDocument(text);
  Walk(ci, 0);

  // The walks leave the position at the end, so it is reset before editing.
  doc.resetPosition();
  if (doc.findElement()) {
    doc.setAttribute("fz", text.substr(0, 16));
    doc.setAttribute("fz", "<\"&'>");
    // The start min(8, size) stays in range for short inputs. For example, a 5-byte input gives
    // start 5 and an empty third part.
    doc.setAttribute("parts", {text.substr(0, 8), "<\"&'>", text.substr(std::min<size_t>(8, text.size()), 8)});
    doc.intoElement();
    doc.findElement();
    // The content holds "]]>", which cannot appear raw inside a CDATA section; the reparse below
    // depends on the writer coping with it.
    doc.addElement("added", "x]]>y", CXmlDocument::kAddCdata);
    doc.addElement("child", nullptr, CXmlDocument::kAddChild);
    doc.setAttribute("k", "v");
    doc.removeElement();
    if (wellFormed) {
      CXmlDocument again;
      if (!again.setDocument(doc.document())) std::abort();
    }
  }
  // The static helpers also get the raw bytes; only the absence of a crash is checked.
  CXmlDocument::unescapeText(text.data(), text.size());
  CXmlDocument::escapeText(text, true, true);
  return 0;
}
