// Text read from files, made safe to show: the format codes of list lines
// limited to those the toolkit handles soundly, long lines split for
// display, and rules pages too large or too deeply nested to show refused.
// Pure functions: no widgets.
#ifndef VORN_TEXTLINES_H
#define VORN_TEXTLINES_H

#include <string>
#include <vector>

// A list line read from a file (help.txt), as the list may be given it: its
// leading format codes are kept when every one is safe (font 0-15, size
// 1-72, colours 0-255, and the codes without a number); otherwise the line
// is shown literally ("@." before it).
std::string safeFormatLine(const std::string &line);

// Whether a line's leading format codes are all safe, as above.
bool safeFormatCodes(const std::string &line);

// The lines of a text ("\n" or "\r\n" ends a line), each line longer than
// `longest` bytes split into pieces of at most that many, never inside a
// UTF-8 character. Pieces after the first are marked in `continued`.
std::vector<std::string> displayLines(const std::string &text, size_t longest, std::vector<bool> *continued = nullptr);

// The most a rules page may be to be shown: its size, its longest word
// (text between blanks and tags) and its nesting of tables, lists and
// blocks.
const size_t RULES_PAGE_MOST_BYTES = 2 * 1024 * 1024;
const size_t RULES_PAGE_LONGEST_WORD = 4000;
const int RULES_PAGE_DEEPEST_NESTING = 40;

// Why a rules page cannot be shown ("it is larger than 2 MB"); "" when it
// can.
std::string rulesPageProblem(const std::string &html);

#endif
