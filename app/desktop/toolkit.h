#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace solvance {

/// The toolkit, started for the desktop window, with the arguments it keeps
/// pointers to for as long as it runs. Every widget must go before it.
class Toolkit {
 public:
  /// Starts the toolkit on the desktop's display. Throws std::runtime_error
  /// with a one-line reason when no display can be reached; the toolkit's own
  /// complaints about that are not shown, and it never ends the process.
  static std::unique_ptr<Toolkit> start();

  ~Toolkit();
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

 private:
  Toolkit() = default;

  std::vector<std::string> words_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QApplication> application_;
};

}  // namespace solvance
