#include "tests/support/last_outcome.h"

#include <memory>

#include "app/dialogue/session.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"

namespace solvance {
namespace {

// The in-memory window, keeping each pass's outcome as the interactive window does.
class KeepingWindow final : public WindowWrapper {
 public:
  explicit KeepingWindow(const std::vector<std::string>& lines)
      : WindowWrapper(std::make_unique<TextGrid>(lines)) {}
  void passEnded(const PassRecord& pass) override {
    outcome =
        shownOutcome(pass, outcome ? outcome->number + 1 : 1, static_cast<TextGrid&>(inner()));
  }

  std::optional<ShownOutcome> outcome;
};

}  // namespace

std::optional<ShownOutcome> lastOutcomeOf(const std::vector<std::string>& lines) {
  KeepingWindow window(lines);
  runSession(window);
  return window.outcome;
}

}  // namespace solvance
