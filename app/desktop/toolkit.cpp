#include "app/desktop/toolkit.h"

#include <QApplication>
#include <QtGlobal>

#include <stdexcept>
#include <utility>

#include "app/desktop/platform_choice.h"

namespace solvance {
namespace {

// What the toolkit says while it starts, held back until it is known whether
// a display was reached: a missing display is reported in one line of our
// own. A message handler is a plain function, hence the one static.
struct HeldMessage {
  QtMsgType type;
  // Copies: the strings of a platform plugin that failed go with the plugin.
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

std::vector<HeldMessage>& heldMessages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

std::string copied(const char* text) { return text != nullptr ? text : ""; }

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  heldMessages().push_back({type, copied(context.file), context.line, copied(context.function),
                            copied(context.category), text});
}

void replay(const HeldMessage& message) {
  const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                   message.category.c_str());
  qt_message_output(message.type, context, message.text);
}

std::string environmentValue(const char* name) { return qEnvironmentVariable(name).toStdString(); }

DisplayEnvironment readDisplayEnvironment() {
  return {environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
          environmentValue("WAYLAND_DISPLAY"), environmentValue("XDG_SESSION_TYPE"),
          environmentValue("XDG_CURRENT_DESKTOP")};
}

}  // namespace

std::unique_ptr<Toolkit> Toolkit::start() {
  std::unique_ptr<Toolkit> toolkit(new Toolkit);
  toolkit->words_ = {"solvance-window"};
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
  // Where the toolkit picks between X11 and Wayland it ends the process when
  // neither starts; given the headless platform last, it starts anyway, and
  // starting there tells that no display could be reached.
  const DisplayEnvironment environment = readDisplayEnvironment();
  toolkit->words_.insert(toolkit->words_.end(), {"-platform", platformsToTry(environment)});
#endif
  for (std::string& word : toolkit->words_) {
    toolkit->argv_.push_back(word.data());
  }
  toolkit->argv_.push_back(nullptr);
  toolkit->argc_ = static_cast<int>(toolkit->words_.size());

  QCoreApplication::setApplicationName(QStringLiteral("solvance-window"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.4"));
  QGuiApplication::setDesktopFileName(QStringLiteral("solvance-window"));

  const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
  toolkit->application_ = std::make_unique<QApplication>(toolkit->argc_, toolkit->argv_.data());
  qInstallMessageHandler(previous);
  std::vector<HeldMessage> messages = std::exchange(heldMessages(), {});

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
  if (startedWithoutDisplay(QGuiApplication::platformName().toStdString(), environment)) {
    toolkit.reset();
    throw std::runtime_error(noDisplayMessage(environment));
  }
#endif
  for (const HeldMessage& message : messages) {
    replay(message);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  return toolkit;
}

Toolkit::~Toolkit() = default;

}  // namespace solvance
