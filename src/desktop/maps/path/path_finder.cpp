/*
 * Turns a facility key and a sector key into the traced path between them. Leaving a box looks its
 * key up and marks the record; once both marks hold, the path is traced, the information line
 * filled and both boxes emptied for the next pair, while path_ stays for DrawPath. The zoom uses
 * the same choices but needs only one. A choice is looked up in the model at each use and not kept
 * as an index.
 */
#include "desktop/maps/path/path_finder.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

using enum GroupKind;

constexpr int kKeyCharacters = 7;
constexpr Pen kLegPen{0xFFBE00, 2};
constexpr Pen kLegCasingPen{0x604000, 4};  // Amber alone is lost among streets and nodes.
constexpr Rgb kLegLabelColor = 0xFF00FF;

// A lookup: the key finds the record to mark.
RecordMark MarkOfKey(const Model& model, GroupKind kind, const QString& text) {
  const std::optional<MapKey> key = ParseKey(text);
  if (!key) return {};
  const std::optional<int> node = kind == Facilities ? model.FindFacility(*key) : model.FindSector(*key);
  if (!node) return {};
  return kind == Facilities ? RecordMark(model.Facilities, *node) : RecordMark(model.Sectors, *node);
}

}  // namespace

PathFinder::PathFinder(FrmDP& window)
    : window_(window),
      facility_{"facility", "Facility", TextField("txtFacil", kKeyCharacters)},
      sector_{"sector", "Sector", TextField("txtsector", kKeyCharacters)} {
  for (const GroupKind kind : {Facilities, Sectors}) {
    QLineEdit* box = Box(kind);
    box->setAlignment(Qt::AlignRight);
    window.Events().OnLeave(box, [this, kind] { LookUp(kind); });
    QObject::connect(box, &QLineEdit::textEdited, &window, &FrmDP::ResetModes);
    QObject::connect(box, &QLineEdit::returnPressed, &window, &FrmDP::ResetModes);
  }
  // Qt runs slots in the order of connection, so Return resets the modes before the focus moves on
  // and the look-up starts.
  QObject::connect(facility_.box, &QLineEdit::returnPressed, &window, [this] { sector_.box->setFocus(); });
  QObject::connect(sector_.box, &QLineEdit::returnPressed, &window.Events(), &WindowEvents::LeaveActive);
}

void PathFinder::Forget(GroupKind kind) {
  End(kind).box->clear();
  End(kind).choice = {};
}

void PathFinder::ForgetBoth() {
  Forget(Facilities);
  Forget(Sectors);
}

std::optional<int> PathFinder::Chosen(GroupKind kind) const {
  const Model& model = window_.Data();
  return kind == Facilities ? facility_.choice.In(model.Facilities) : sector_.choice.In(model.Sectors);
}

void PathFinder::LookUp(GroupKind kind) {
  PathEnd& end = End(kind);
  const QString text = end.box->text();
  // ShowPath empties both boxes, so leaving an empty one is normal and must bring no message.
  if (text.isEmpty()) return;
  // An unknown key gives an empty mark, so a bad entry also drops the choice made before it.
  end.choice = MarkOfKey(window_.Data(), kind, text);
  if (!Chosen(kind)) {
    ShowMessage(text + " is not a valid " + end.noun + " id");
    end.box->clear();
    end.box->setFocus();
  } else if (Chosen(Facilities) && Chosen(Sectors)) {
    ShowPath(*Chosen(Facilities), *Chosen(Sectors));
  }
}

void PathFinder::ShowPath(int fac, int sec) {
  const Model& model = window_.Data();
  path_ = TracePath(model, fac, sec);
  const InfoLine& info = window_.Info();
  info.facility->setText("Facility " + KeyText(model.Facilities[fac].Key));
  info.sector->setText("Sector " + KeyText(model.Sectors[sec].Key));
  info.remark->setText(" distance = " + path_.distance);
  ForgetBoth();
  facility_.box->setFocus();
  window_.Repaint();
}

void PathFinder::ZoomOn(GroupKind kind) {
  if (window_.RefusedWhileDrawing()) return;
  const PathEnd& end = End(kind);
  // This reads the choice, not the box's text, so it relies on the look-up made when the box was
  // left.
  const std::optional<int> node = Chosen(kind);
  const MapView& view = window_.State().View;
  if (!node || !view.IsFramed()) {
    ShowMessage(QString("You must enter a %1 number before clicking on %1 zoom.").arg(end.noun));
    return end.box->setFocus();
  }
  const Model& model = window_.Data();
  const QPointF centre = kind == Facilities ? NodeOf(model.Facilities[*node]) : NodeOf(model.Sectors[*node]);
  const auto answer = AskText("Enter the distance across the map.", end.title + " zoom between .1 to 20", "6");
  // The map's zoom, not a value of the model.
  const std::optional<double> miles = ParseNumber(answer.value_or(QString()));
  // Without a number the view stays as it is. A number that ToSingle cannot convert goes on as 0.
  // The choice is forgotten only once the view has changed, so after a refusal the key need not be
  // typed again.
  if (miles && window_.ChangeView(ZoomAbout(view, centre, ToSingle(*miles).value_or(0)))) Forget(kind);
}

void PathFinder::DrawPath(PicturePainter& painter) const {
  // The casing of the whole path goes down before any amber; leg by leg, a later casing would
  // cover the end of the leg before it. At widths 4 and 2, a rim of 1 shows on each side.
  for (const Pen& pen : {kLegCasingPen, kLegPen})
    for (const TracedLeg& leg : path_.legs) painter.Line(leg.line.p1(), leg.line.p2(), pen);
  // The lengths come last, so that no leg is drawn over them.
  for (const TracedLeg& leg : path_.legs) DrawVeiledText(painter, leg.line.center(), leg.length, kLegLabelColor);
}

}  // namespace tarvo
