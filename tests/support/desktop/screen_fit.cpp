/*
 * Checks where a window's controls lie by walking up from each control through its parents to the
 * window, asking whether a parent cuts it off and whether a scroll area holds it. The same tests
 * can be run again in a child process, whose environment gives it a small or magnified screen.
 */
#include "support/desktop/screen_fit.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include "support/engine/testing.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

// None of its parents cuts it off.
bool ShownWhole(const QWidget& control) {
  // Kept in the coordinates of the parent being tested: an 80 x 20 button at 10,90 in a parent 100
  // high reaches down to 110, so it is cut off. Widgets that merely cover the control are not
  // noticed.
  QRect shown = control.rect();
  for (const QWidget* part = &control; !part->isWindow(); part = part->parentWidget()) {
    shown.translate(part->pos());
    if (!part->parentWidget()->rect().contains(shown)) return false;
  }
  return true;
}

// It lies in a scroll area that is shown whole, or that can itself be scrolled to.
bool ScrollsIntoView(const QWidget& control) {
  for (const QWidget* part = &control; !part->isWindow(); part = part->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(part->parentWidget());
    // Only what is inside the viewport moves with scrolling, so a scroll area's own bars do not
    // count. The nearest such area decides, and it must be reachable in its turn.
    if (area && area->viewport() == part) return ShownWhole(*area) || ScrollsIntoView(*area);
  }
  return false;
}

// It lies in a scroll area that can scroll, across or down.
bool InWhatScrolls(const QWidget& control) {
  // Unlike ScrollsIntoView, this asks for a real scrolling range: an area whose contents fit has
  // both maximums at 0 and is passed over.
  for (const QWidget* part = control.parentWidget(); part && !part->isWindow(); part = part->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(part);
    if (area && (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0)) return true;
  }
  return false;
}

// The mnemonic mark is dropped before comparing, so "E&xit" counts as "Exit". A default button
// counts whatever its caption.
bool Closes(const QPushButton& button) {
  static const QStringList captions{"OK", "Cancel", "Continue", "Close", "Exit"};
  return button.isDefault() || captions.contains(button.text().remove(u'&').trimmed());
}

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

}  // namespace

void ExpectFitsScreen(const QWidget& window) {
  const std::string name = (window.objectName() + " \"" + window.windowTitle() + '"').toStdString();
  const QRect screen = window.screen()->availableGeometry(), frame = window.frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << name << " at " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                      << frame.height() << " on " << screen.width() << 'x' << screen.height();
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Controls on pages that are not in front are invisible, so a test must show each page and
    // check again to cover them.
    if (!control->isVisible() || !IsControl(*control)) continue;
    const auto* button = qobject_cast<const QPushButton*>(control);
    // A dialog's closing button may not lie in a scroll area even if it is in view now, since
    // scrolling could take it away.
    if (button && Closes(*button) && qobject_cast<const QDialog*>(&window)) {
      EXPECT_TRUE(ShownWhole(*button) && !ScrollsIntoView(*button)) << button->text().toStdString() << " of " << name;
    } else {
      EXPECT_TRUE(ShownWhole(*control) || ScrollsIntoView(*control))
          << control->objectName().toStdString() << " of " << name << " is out of reach";
    }
  }
}

void ExpectInViewAlways(const QWidget& window, const QStringList& buttons) {
  for (const QString& name : buttons) {
    const auto* button = window.findChild<const QPushButton*>(name);
    // Leaves the function at the first missing button, so the names after it are not checked.
    ASSERT_TRUE(button) << name.toStdString();
    EXPECT_TRUE(button->isVisible() && ShownWhole(*button) && !InWhatScrolls(*button)) << name.toStdString();
  }
}

void GiveGeometry(QWidget& window, const QRect& geometry) {
  const qreal ratio = window.devicePixelRatioF();
  // The window system counts in device pixels: at a ratio of 1.5, a size of 200 x 100 is reported
  // as 300 x 150.
  const QRect device((QPointF(geometry.topLeft()) * ratio).toPoint(), (QSizeF(geometry.size()) * ratio).toSize());
  // Synchronous delivery has the window handle its new geometry before this returns. The window
  // needs its native handle by then, so it must have been created, as by showing it.
  QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(),
                                                                                            device);
}

void ExpectToPassOnSmallScreen(const QString& filter, int count, const SmallScreen& screen) {
  constexpr int kRunMilliseconds = 300'000;
  SCOPED_TRACE(std::string(screen.size) + " at " + screen.scale);
  const QTemporaryDir folder;
  QProcessEnvironment environment = FreshEnvironment(folder.path());
  environment.insert("TARVO_TEST_SCREEN", screen.size);
  // Qt divides the screen by this factor: at 1.5, 1280 x 720 leaves the windows about 853 x 480.
  environment.insert("QT_SCALE_FACTOR", screen.scale);
  QProcess run;
  run.setProcessEnvironment(environment);
  // Warnings and failures then appear in one text, in which a failed run can be read.
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
  ASSERT_TRUE(run.waitForFinished(kRunMilliseconds));
  const QString output = run.readAll();
  EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0) << output.toStdString();
  // A filter that matches nothing also exits with 0, so the number passed is checked too. The
  // pattern stops at "test" to fit both "1 test" and "2 tests".
  EXPECT_THAT(output, HasText(QString("[  PASSED  ] %1 test").arg(count)));
}

void ExpectToPassOnSmallScreens(const QString& filter, int count) {
  for (const SmallScreen& screen : kSmallScreens) ExpectToPassOnSmallScreen(filter, count, screen);
}

}  // namespace tarvo
