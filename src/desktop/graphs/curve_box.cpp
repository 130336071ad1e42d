/*
 * Turns what is typed into a line edit into a decay curve and sends it out as a signal. Enter and
 * Tab lead to Submit, which reads a zero as a wish to type the parameters and other text as a
 * facility's key. Both ways meet in Choose, which empties the box and emits the curve; the model
 * is only read.
 */
#include "desktop/graphs/curve_box.h"

#include <QKeyEvent>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/keys.h"
#include "desktop/questions/ask_until_valid.h"
#include "engine/analysis/chains.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

bool Submits(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return IsEnter(key) || key.key() == Qt::Key_Tab;
}

}  // namespace

CurveBox::CurveBox(const Model& model) : model_(model) {
  setObjectName("txtFacil");
  setFixedWidth(FieldWidth(*this, 9));
}

// Tab never gets as far as keyPressEvent.
bool CurveBox::event(QEvent* event) {
  if (!Submits(*event)) return QLineEdit::event(event);
  Guarded(" Error from sub txtFacil_KeyPress - Error # ", [this] { Submit(); });
  // Reports the key as handled, so Tab does not move the focus on, even when the box is empty.
  return true;
}

void CurveBox::Submit() {
  if (text().isEmpty()) return;
  // A lookup: the key chooses the facility whose curve is drawn, and nothing is stored.
  if (ParseTypedSingle(text()) == 0.0f) return AskParameters();
  const auto key = ParseKey(text());
  // Text that is no key and a key without a facility end alike: in the message below and an
  // emptied box.
  if (const auto fac = key ? model_.FindFacility(*key) : std::nullopt)
    return Choose(KeyText(*key) + " " + StoreName(model_.Facilities[*fac]), CurveParamsOf(model_, *fac));
  ShowMessage(text() + " is not a valid facility id");
  clear();
}

void CurveBox::AskParameters() {
  const Question question{.prompt = "Enter size," + TermImageLc + "," + TermCurveLc + ",radius.  Ex. 45000,90,50,2",
                          .title = "Enter graph parameters"};
  // The answer is trimmed for parsing but returned as typed, and so becomes the legend of the
  // curve.
  const auto judge = [](const QString& answer) -> std::expected<std::pair<QString, CurveParams>, QString> {
    const auto params = ParseCurveParams(answer.trimmed());
    if (params) return std::pair(answer, *params);
    ShowMessage(params.error());
    return std::unexpected("Invalid parameter string ");
  };
  if (const auto typed = AskUntilValid(question, judge)) Choose(typed->first, typed->second);
}

void CurveBox::Choose(const QString& legend, const CurveParams& params) {
  clear();
  emit CurveChosen({.legend = legend, .points = DecayCurve(model_.ModelHdr, params)});
}

}  // namespace tarvo
