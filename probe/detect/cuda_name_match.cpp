/*
 * Decides whether a display adapter description and a CUDA device name refer to the same card.
 * Both texts are split into lower-cased words and lose a leading vendor word, and the description
 * is first cut into the bracketed alternatives. A match needs the whole CUDA word sequence to
 * appear contiguously in one alternative.
 */
#include "probe/detect/cuda_name_match.h"

#include <cctype>
#include <vector>

namespace kov {

namespace {

// Lower-cased words of a text.
std::vector<std::string> Words(const std::string& text) {
  // Any whitespace ends a word, so an empty or all-blank text yields no words.
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// "corporation" is dropped only right after a leading "nvidia", never on its own.
std::vector<std::string> WithoutVendor(std::vector<std::string> words) {
  if (!words.empty() && words[0] == "nvidia") {
    words.erase(words.begin());
    if (!words.empty() && words[0] == "corporation") words.erase(words.begin());
  }
  return words;
}

bool ContainsWords(const std::vector<std::string>& haystack, const std::vector<std::string>& needle) {
  // An empty needle never matches, so a name reduced to nothing matches no adapter.
  if (needle.empty() || needle.size() > haystack.size()) return false;
  // Example: needle [geforce,gtx,760] in [geforce,gtx,760,ti] matches at start 0, but not in
  // [geforce,gtx,7600], because words compare whole.
  for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
    size_t i = 0;
    while (i < needle.size() && haystack[start + i] == needle[i]) ++i;
    if (i == needle.size()) return true;
  }
  return false;
}

std::vector<std::string> Alternatives(const std::string& description) {
  // The last '[' is used with the first ']' after it. An unclosed bracket falls back to the whole
  // description.
  const size_t open = description.rfind('[');
  const size_t close = open == std::string::npos ? std::string::npos : description.find(']', open);
  if (close == std::string::npos) return {description};
  std::vector<std::string> parts;
  const std::string inside = description.substr(open + 1, close - open - 1);
  size_t from = 0;
  for (size_t slash = inside.find('/');; slash = inside.find('/', from)) {
    // "GeForce GTX 760/GeForce GTX 770" gives two parts. A doubled "/" gives an empty part, which
    // has no words and so cannot match.
    parts.push_back(inside.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return parts;
}

}  // namespace

bool AdapterMatchesCudaName(const std::string& description, const std::string& cudaName) {
  const std::vector<std::string> wanted = WithoutVendor(Words(cudaName));
  // A name that is only "NVIDIA" or blanks is empty here and matches nothing.
  if (wanted.empty()) return false;
  for (const std::string& alternative : Alternatives(description)) {
    if (ContainsWords(WithoutVendor(Words(alternative)), wanted)) return true;
  }
  return false;
}

}  // namespace kov
