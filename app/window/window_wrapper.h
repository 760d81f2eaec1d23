#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/window/text_window.h"

namespace solvance {

/// A window around another, which the person sees: every operation, and
/// everything the dialogue tells, goes on to the inner window. A window that
/// keeps something beside it (a transcript, JSON Lines) derives from this and
/// overrides what it keeps, passing each call on as well.
class WindowWrapper : public TextWindow {
 public:
  /// Wraps `inner`, which it owns.
  explicit WindowWrapper(std::unique_ptr<TextWindow> inner) : inner_(std::move(inner)) {}

  void configure(const WindowSettings& settings) override { inner_->configure(settings); }
  void clearScreen() override { inner_->clearScreen(); }
  void setTextRegion(TextRegion region) override { inner_->setTextRegion(region); }
  void setTextPosition(TextPosition position) override { inner_->setTextPosition(position); }
  TextPosition getTextPosition() const override { return inner_->getTextPosition(); }
  void writeText(std::string_view text) override { inner_->writeText(text); }
  void writeLine(std::string_view text) override { inner_->writeLine(text); }
  std::string readLine() override { return inner_->readLine(); }
  [[noreturn]] void endProgram() override;
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override {
    inner_->lineRead(prompt, line, verdict);
  }
  void passEnded(const PassRecord& pass) override { inner_->passEnded(pass); }

 protected:
  /// The window inside.
  TextWindow& inner() { return *inner_; }

 private:
  std::unique_ptr<TextWindow> inner_;
};

}  // namespace solvance
