// Text read from files, made safe to show.
#include "records/textlines.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

bool safeFormatCodes(const std::string &line) {
  const char *s = line.c_str();
  // The list reads codes as long as the line starts with '@' followed by
  // something other than '@'; a code's number is read with strtoul.
  while (s[0] == '@' && s[1] && s[1] != '@') {
    char code = s[1];
    s += 2;
    // "@." makes the rest literal, so nothing after it needs checking.
    if (code == '.') return true;
    if (code == 'F' || code == 'S' || code == 'B' || code == 'C') {
      char *end = nullptr;
      // With no digits strtoul gives 0 and leaves end at s: "@B" passes as colour 0, but "@S"
      // fails as size 0.
      unsigned long value = strtoul(s, &end, 10);
      // strtoul takes blanks and a sign first: "-1" would be huge.
      for (const char *p = s; p < end; p++)
        if (!isdigit(static_cast<unsigned char>(*p))) return false;
      s = end;
      if (code == 'F' && value > 15) return false;
      if (code == 'S' && (value < 1 || value > 72)) return false;
      if ((code == 'B' || code == 'C') && value > 255) return false;
    } else if (!strchr("lLmMsbifctrNu-", code)) {
      return false;  // unknown to us: not shown as a code
    }
  }
  return true;
}

std::string safeFormatLine(const std::string &line) { return safeFormatCodes(line) ? line : "@." + line; }

std::vector<std::string> displayLines(const std::string &text, size_t longest, std::vector<bool> *continued) {
  std::vector<std::string> lines;
  if (continued) continued->clear();
  // A width of 0 would give empty pieces that never advance `from`.
  if (longest < 4) longest = 4;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    // A "\r" before "\n" is dropped. An empty line still gives one empty piece, since the do loop
    // runs once.
    if (stop > at && text[stop - 1] == '\r') stop--;
    size_t from = at;
    bool first = true;
    do {
      size_t piece = stop - from;
      if (piece > longest) {
        piece = longest;
        // Never inside a character: back off continuation bytes.
        while (piece > 1 && (static_cast<unsigned char>(text[from + piece]) & 0xc0) == 0x80) piece--;
      }
      lines.push_back(text.substr(from, piece));
      if (continued) continued->push_back(!first);
      first = false;
      from += piece;
    } while (from < stop);
    // A last line without "\n" takes `at` past the end; a text ending in "\n" adds no empty last
    // line.
    at = end + 1;
  }
  return lines;
}

std::string rulesPageProblem(const std::string &html) {
  if (html.size() > RULES_PAGE_MOST_BYTES) return "it is larger than 2 MB";
  static const char *const nesting[] = {"table", "ul", "ol", "dl", "div", "blockquote", "center", "font", "pre"};
  int depth = 0;
  size_t word = 0;
  for (size_t i = 0; i < html.size(); i++) {
    char c = html[i];
    if (c == '<') {
      word = 0;
      bool closing = i + 1 < html.size() && html[i + 1] == '/';
      size_t name = i + (closing ? 2 : 1);
      for (const char *tag : nesting) {
        size_t n = strlen(tag);
        if (name + n <= html.size() && strncasecmp(html.c_str() + name, tag, n) == 0 &&
            (name + n == html.size() || !isalnum(static_cast<unsigned char>(html[name + n])))) {
          depth += closing ? -1 : 1;
          // A closing tag at depth 0 is ignored, so stray closers do not hide later openers.
          if (depth < 0) depth = 0;
          if (depth > RULES_PAGE_DEEPEST_NESTING) return "its tables or lists are nested too deeply";
          break;
        }
      }
      size_t close = html.find('>', i);
      // A '<' with no '>' after it ends the scan: the rest is not checked.
      if (close == std::string::npos) break;
      i = close;
      continue;
    }
    if (isspace(static_cast<unsigned char>(c))) word = 0;
    else if (++word > RULES_PAGE_LONGEST_WORD) return "it holds a line too long to show";
  }
  return "";
}
