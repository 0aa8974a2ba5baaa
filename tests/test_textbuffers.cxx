// Text read from files into the text editors: bytes that are not UTF-8 (a
// note written by another editor, a damaged file) are shown as Latin-1
// characters instead of reaching the toolkit's text display, which reads
// past its buffer on such bytes.
#include <FL/Fl_Text_Buffer.H>

#include <cstdlib>
#include <cstring>
#include <string>

#include "editing/editform.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/textbuffers.h"

TEST(Utf8, InvalidBytesBecomeLatin1) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain text\n", "plain text\n"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},            // valid UTF-8 stays
      {"caf\xe9", "caf\xc3\xa9"},                // Latin-1 e acute
      {"\xff", "\xc3\xbf"},
      {"\xc3", "\xc3\x83"},                      // a sequence cut short
      {"\xe2\x82\xac", "\xe2\x82\xac"},          // the euro sign
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},          // an overlong slash
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},  // a surrogate half
      {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // beyond U+10FFFF
  };
  for (const Case &c : cases) EXPECT_EQ(validUtf8(c.in), c.out);
}

class TextBuffers : public VornTest {};

TEST_F(TextBuffers, BrokenNoteFilesLoadSafely) {
  startUp();
  // Bytes a fuzzer found to crash the text display.
  const std::string broken = "\xff\xff\xff\xff!\xff\xff\xff\xff\xff\xffz\xff";
  VORNplayer &p = players[0];
  setCreatureName(p, 0, "Ayla");
  p.i_hp[HP_MAX] = 10;
  char path[8192];
  noteFilePath(path, sizeof path, p.c_name);
  ASSERT_TRUE(writeFileAtomic(path, broken.data(), broken.size()));
  ASSERT_TRUE(writeFileAtomic(gamePath("notes.txt").c_str(), broken.data(), broken.size()));

  loadCreatureNote(edit_notes_buffer, 0);
  char *text = edit_notes_buffer->text();
  EXPECT_EQ(std::string(text), validUtf8(broken));
  free(text);

  startUp();  // loads notes.txt into the notes editor
  text = notes_buffer->text();
  EXPECT_EQ(std::string(text), validUtf8(broken));
  free(text);
}
