/*
 * Writes and reads the fixed columns of a file's signature, which tell the mode and the year of
 * the layout.
 */
#include "engine/model/signature.h"

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// The year in a file's signature.
int FileYear(const QString& signature) {
  // The year starts at offset 19, after "TARVO ". Text that is no number, or a year before 2000,
  // gives 0, which fails every test in FileVintage.
  const int year = ParseInt16(signature.mid(19, 4)).value_or(0);
  return year >= 2000 ? year : 0;
}

}  // namespace

void StampSignature(ModelHeader& header, Mode mode) {
  header.Signature = mode == Mode::Tactics ? "QZK RX  LT : TARVO 2007**" : "QZK RX  LB : TARVO 2007**";
  header.Version = ProgVersion;
  header.Release = ProgRelease;
}

std::optional<Mode> SignatureMode(const QString& signature) {
  // Columns count from 1. The stamp above has its T or B in column 10.
  for (const int column : {10, 9, 13}) {
    const QString letter = signature.mid(column - 1, 1);
    if (letter == "T") return Mode::Tactics;
    if (letter == "B") return Mode::Balance;
  }
  return {};
}

bool MarksCurrentLayout(const QString& signature) { return signature.mid(24, 1) == "*"; }

FileVintage::FileVintage(const ModelHeader& header)
    : year_(FileYear(header.Signature)), version_(header.Version), release_(header.Release) {}

}  // namespace tarvo
