#pragma once

#include <fstream>
#include <string>

namespace solvance {

// What the program learns of, and does with, its standard descriptors before
// a window is chosen: the factory itself only chooses.

/// Whether standard input and output are terminals.
struct StandardStreams {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
};

/// The standard streams of this process as they are now.
StandardStreams inspectStandardStreams();

/// Opens `file` on `path` for a transcript, as a shell's ">" would: created
/// with mode 0666 less the umask, or emptied; no folder is made. Returns the
/// one-line reason it could not be opened, or "" once it is open.
std::string openTranscriptFile(std::ofstream& file, const std::string& path);

}  // namespace solvance
