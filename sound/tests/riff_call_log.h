// Call logs of the WAV reader: the operations it asks of its RIFF back end, and on Windows the
// mmio calls that the system's back end makes. One word a call, in order, separated by spaces:
//   open  descend  find(ID)  read(N)  ascend  seek(OFFSET)  getinfo  advance  setinfo  close
// with ID the chunk identifier without trailing spaces. An mmio call whose arguments differ from
// the listed ones (flags, origin, parent) is written with them, so it never matches.
#pragma once

#include <string>

// From now on the reader's files are opened through a recorder in front of the current back end.
void RecordRiffCalls();
// The calls since RecordRiffCalls; puts the back end of before back in place.
std::string TakeRiffCalls();

// Windows only: the same for the mmio calls of the system's back end.
void RecordMmioCalls();
std::string TakeMmioCalls();

// The log word of a chunk search.
std::string FindWord(unsigned long id);
