/*
 * Garble writes a freshly damaged copy of a sound file each round and hands its path to a reader,
 * which must take it, refuse it with a message or throw a Failure that says something. Edit,
 * Overwrite and Smudge each do one fault of their kind. Every choice draws on one generator with a
 * fixed seed, so adding or moving a draw changes all the damage after it. The files taken add up
 * over the calls of a test, for the check in TearDown.
 */
#include "support/engine/mutator.h"

#include <QFile>
#include <QtEndian>
#include <bit>
#include <cctype>

#include "engine/base/failure.h"

namespace tarvo {

double Mutations::Garble(const QString& name, const QByteArray& sound, const Reader& read, Damage damage, int rounds) {
  // An unset variable, or one that is no number, reads as 0, which max raises to 1.
  rounds *= std::max(1, qEnvironmentVariableIntValue("TARVO_MUTATION_FACTOR"));
  int taken = 0;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(name.toStdString() + " round " + std::to_string(round));
    QByteArray bytes = sound;
    // One to three edits, or one to six faults of the other kinds. An edit can leave no bytes at
    // all, and the loop must then end: Below(0) would divide by zero.
    for (int faults = 1 + Below(damage == Damage::Edits ? 3 : 6); faults > 0 && !bytes.isEmpty(); --faults) {
      switch (damage) {
        case Damage::Edits: Edit(bytes); break;
        case Damage::Overwrites: Overwrite(bytes); break;
        case Damage::Smudges: Smudge(bytes); break;
      }
    }
    QFile file(Path(name));  // WriteFile would wait for the disk.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    feedback.messages.clear();
    try {
      if (read(Path(name))) {
        ++taken;
      } else {
        EXPECT_FALSE(feedback.messages.isEmpty());
      }
    } catch (const Failure& failure) {
      EXPECT_STRNE(failure.what(), "");
    }
  }
  taken_ += taken;
  // The share refused: 30 files taken in 150 rounds give 0.8.
  return 1 - double(taken) / rounds;
}

void Mutations::Edit(QByteArray& bytes) {
  const QByteArray splinters[] = {"\t", ",", "\r\n", "\"", "-", ".", " ", "*", "&", "{", QByteArray(1, 0), "\xFF\xFF"};
  const QByteArray numerals[] = {"0",     "-1",         "32767", "32768", "21474836", "2147483647", "9999999999",
                                 "1e-40", "0.00000001", "3e38",  "-3e38", "1e308",    "1e999",      "nan"};
  // The inner draw sets a limit and the outer one a place below it, so byte 0 is the likeliest and
  // the last byte the least likely.
  qsizetype at = Below(1 + Below(bytes.size()));  // Most often near the start, where the headers are.
  const auto isDigit = [&](qsizetype index) { return index < bytes.size() && std::isdigit(uchar(bytes[index])); };
  switch (Below(7)) {
    case 0: bytes.truncate(Below(bytes.size())); break;
    case 1: bytes.remove(at, 1 + Below(8)); break;
    case 2: bytes.insert(at, OneOf(splinters)); break;
    case 3:
    case 4: bytes[at] = static_cast<char>(Below(256)); break;
    // Cases 5 and 6 replace the next run of digits and points with a wild numeral: "12.5,7" can
    // become "nan,7". Where no digit follows, `at` reaches the end and the numeral is appended.
    default:
      while (at < bytes.size() && !isDigit(at)) ++at;
      while (isDigit(at) || bytes.mid(at, 1) == ".") bytes.remove(at, 1);
      bytes.insert(at, OneOf(numerals));
  }
}

void Mutations::Overwrite(QByteArray& bytes) {
  const auto single = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  const std::uint32_t values[] = {0,          0xFFFFFFFF,    0x7FFF7FFF,     0x80000000,
                                  0x7F800000, single(3e38f), single(1e10f),  single(-3e38f),
                                  1,          single(-1.0f), single(1e-30f), std::uint32_t(random_())};
  const qsizetype spans[] = {500, 3000, bytes.size()};  // The header, the first records, anywhere.
  // Taking 3 off the size keeps all four bytes inside: of 100 bytes, the last start is 96.
  // Clearing the lowest bit makes the offset even. The file must have at least 4 bytes.
  const qsizetype at = Below(std::min(OneOf(spans), bytes.size() - 3)) & ~1;
  qToLittleEndian(OneOf(values), bytes.data() + at);
}

void Mutations::Smudge(QByteArray& bytes) {
  const char marks[] = {'\0', ' ', '\t', '\n', '\v', '\f', '\r', '\x1A', '\x85', '\xA0', 'A'};
  // About where a text's padding begins.
  qsizetype at = Below(bytes.size());
  while (at + 1 < bytes.size() && !(bytes[at] != ' ' && bytes[at + 1] == ' ')) ++at;
  // Steps back up to three bytes from the text's last character, so that the 1 to 16 bytes
  // overwritten can straddle the text's end and its padding. The length never changes.
  at = std::max<qsizetype>(0, at - Below(4));
  const qsizetype end = std::min(bytes.size(), at + 1 + Below(16));
  for (qsizetype index = at; index < end; ++index) bytes[index] = OneOf(marks);
}

}  // namespace tarvo
