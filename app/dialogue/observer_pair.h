/*
 * Lets a caller that accepts one observer serve two. Every event goes through one helper that
 * skips a null observer and calls the others in turn, before the event's method returns, so spans
 * and views that live only as long as the call are still valid for both.
 */
#pragma once

#include "app/dialogue/solution_observer.h"

namespace solvance {

/// Tells two observers everything, the first before the second; either may be
/// nullptr. Both must outlive the pair.
class ObserverPair final : public SolutionObserver {
 public:
  ObserverPair(SolutionObserver* first, SolutionObserver* second)
      : first_(first), second_(second) {}

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override {
    each([&](SolutionObserver& o) { o.trianglesShown(triangles, report); });
  }
  void trianglesCleared() override {
    each([](SolutionObserver& o) { o.trianglesCleared(); });
  }
  void lineRefused() override {
    each([](SolutionObserver& o) { o.lineRefused(); });
  }
  void passEnded(const PassRecord& pass) override {
    each([&](SolutionObserver& o) { o.passEnded(pass); });
  }
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override {
    each([&](SolutionObserver& o) { o.lineRead(prompt, line, verdict); });
  }

 private:
  // An exception from the first observer leaves the second untold, since nothing is caught here.
  template <typename Call>
  void each(const Call& call) {
    if (first_ != nullptr) {
      call(*first_);
    }
    if (second_ != nullptr) {
      call(*second_);
    }
  }

  SolutionObserver* first_;
  SolutionObserver* second_;
};

}  // namespace solvance
