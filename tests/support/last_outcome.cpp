/*
 * Plays scripted lines through a whole session on an in-memory window and returns the outcome kept
 * from its last pass, each pass overwriting the one before.
 */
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
  KeepingWindow(const std::vector<std::string>& lines, bool withWorking)
      : WindowWrapper(std::make_unique<TextGrid>(lines)), withWorking_(withWorking) {}
  void passEnded(const PassRecord& pass) override {
    // The number passed is 1 while nothing is kept, then one above the kept outcome's, read before
    // it is replaced. The cast holds because the constructor always wraps a TextGrid.
    outcome =
        shownOutcome(pass, outcome ? outcome->number + 1 : 1, static_cast<TextGrid&>(inner()));
    if (withWorking_) {
      addWorking(*outcome, defaultInchFraction);
    }
  }

  std::optional<ShownOutcome> outcome;

 private:
  bool withWorking_;
};

}  // namespace

std::optional<ShownOutcome> lastOutcomeOf(const std::vector<std::string>& lines, bool withWorking) {
  KeepingWindow window(lines, withWorking);
  runSession(window);
  return window.outcome;
}

}  // namespace solvance
