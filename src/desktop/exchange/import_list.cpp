/*
 * Shows an import's notes in a read-only list and returns the user's answer to the caller. The
 * dialog lives for one question only and changes nothing itself; the caller must hold back its
 * changes until the answer is true.
 */
#include "desktop/exchange/import_list.h"

#include <QPlainTextEdit>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

// Expects at least one note, since its text says that the file cannot be taken as it is. One note
// gives "The entry below says", three give "The 3 entries below say".
class FrmImportList : public Dialog {
 public:
  explicit FrmImportList(const QStringList& notes) : Dialog("frmImportList", "Tarvo - Import") {
    auto* list = new QPlainTextEdit(notes.join(u'\n'));
    list->setObjectName("txtImportList");
    list->setReadOnly(true);
    list->setMinimumSize(FieldWidth(*list, 90), list->fontMetrics().lineSpacing() * 12);
    // One entry for each value changed and each record left out, whatever its faults.
    const QString count =
        notes.size() == 1 ? "The entry below says" : "The " + ShortText(notes.size()) + " entries below say";
    setLayout(
        Stack({WrappedLabel("The import cannot take the file as it is.  " + count +
                                " why.  Nothing has been changed yet.  Go on to import what the list "
                                "says, or cancel to leave the model as it is.",
                            "lblImportList"),
               list, Across({kStretch, DefaultButton("cmdGoOn", "Go On", [this] { accept(); }), CancelButton()})}));
  }
};

}  // namespace

bool AskToGoOnWith(const QStringList& notes) {
  FrmImportList list(notes);
  return list.Ask();
}

}  // namespace tarvo
