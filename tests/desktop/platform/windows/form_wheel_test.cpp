#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/window.h"
#include "support/desktop/user.h"
#include "support/desktop/wheel.h"

namespace tarvo {
namespace {

constexpr int kTallerThanAnyScreen = 3000;

// A form that no screen holds, so that it scrolls above its button; a field holds the focus at its top.
class TallForm : public Dialog {
 public:
  TallForm() : Dialog("frmTall", "Tall") {
    auto* slider = Named<QSlider>("sldLevel", Qt::Horizontal);
    slider->setRange(0, 10);
    slider->setValue(5);
    auto* spin = Named<QSpinBox>("spnCount");
    spin->setRange(0, 10);
    spin->setValue(5);
    setLayout(Stack({TextField("txtName"), Choice("cmbKind", {"a", "b", "c"}, {}), spin, slider, new QWidget,
                     Across({kStretch, CancelButton()})}));
    layout()->itemAt(4)->widget()->setMinimumHeight(kTallerThanAnyScreen);
    Present();
  }

  int Value(const QString& control) const {
    const QWidget& widget = User::Find(control);
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentIndex();
    if (const auto* spin = qobject_cast<const QSpinBox*>(&widget)) return spin->value();
    return qobject_cast<const QAbstractSlider*>(&widget)->value();
  }

  int Scrolled() const { return findChild<QScrollArea*>()->verticalScrollBar()->value(); }
};

// Only a control that the user has put the focus in takes the wheel, not one that the program gave it to.
TEST(FormWheel, ScrollsTheFormOverAControlUntilTheUserPutsTheFocusInIt) {
  for (const QString control : {"cmbKind", "spnCount", "sldLevel"}) {
    SCOPED_TRACE(control.toStdString());
    TallForm form;
    ASSERT_TRUE(form.findChild<QScrollArea*>());
    User::Focus("txtName");
    const int value = form.Value(control);
    TurnWheel(User::Find(control));
    EXPECT_EQ(form.Value(control), value);
    EXPECT_GT(form.Scrolled(), 0);
    EXPECT_TRUE(User::Find("txtName").hasFocus());

    User::Find(control).setFocus();
    TurnWheel(User::Find(control));
    EXPECT_EQ(form.Value(control), value);

    User::Focus("txtName");
    User::Focus(control);
    const int scrolled = form.Scrolled();
    TurnWheel(User::Find(control));
    EXPECT_NE(form.Value(control), value);
    EXPECT_EQ(form.Scrolled(), scrolled);
  }
}

// The page or the dialog may have put the focus there itself: a click chooses the control all the same.
TEST(FormWheel, AClickChoosesTheControlThatAlreadyHasTheFocus) {
  for (const QString control : {"cmbKind", "spnCount", "sldLevel"}) {
    SCOPED_TRACE(control.toStdString());
    TallForm form;
    QWidget& widget = User::Find(control);
    widget.setFocus();
    User::Settle();
    const QPoint middle = widget.rect().center();
    QWidget* clicked = widget.childAt(middle) ? widget.childAt(middle) : &widget;
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(&widget, middle));
    User::Settle();
    if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
    User::Settle();
    ASSERT_FALSE(QApplication::activePopupWidget());
    ASSERT_TRUE(widget.hasFocus());
    const int value = form.Value(control);
    const int scrolled = form.Scrolled();
    TurnWheel(widget);
    EXPECT_NE(form.Value(control), value);
    EXPECT_EQ(form.Scrolled(), scrolled);
  }
}

}  // namespace
}  // namespace tarvo
