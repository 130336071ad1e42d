// Garbles files at random, with a fixed seed. A reader may take or refuse the result, but must not crash, hang or
// refuse in silence. TARVO_MUTATION_FACTOR=100 in the environment runs a hundred times the rounds.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "support/engine/testing.h"

namespace tarvo {

enum class Damage {
  Edits,       // Cuts, insertions, changed bytes and wild numerals, which suit text.
  Overwrites,  // Wild binary numbers in place, so that fixed records keep their positions.
  Smudges,     // Blanks, NULs and control characters in place at the ends of texts, where padding begins.
};

class Mutations : public testing::Test {
 protected:
  // Returns whether it took the file. It refuses by telling `feedback` why, or with a Failure.
  using Reader = std::function<bool(const QString& path)>;

  // Hands `read` one damaged copy of `sound` a round, as the file `name`. Returns the share that it refused.
  double Garble(const QString& name, const QByteArray& sound, const Reader& read, Damage damage = Damage::Edits,
                int rounds = 150);

  QString Path(const QString& name) const { return folder_.filePath(name); }

  void TearDown() override { EXPECT_GT(taken_, 0) << "Nothing got past the reader"; }

  RecordedFeedback feedback;

 private:
  void Edit(QByteArray& bytes);
  void Overwrite(QByteArray& bytes);
  void Smudge(QByteArray& bytes);

  qsizetype Below(qsizetype limit) { return random_() % limit; }
  auto OneOf(const auto& choices) { return choices[Below(std::ssize(choices))]; }

  QTemporaryDir folder_;
  std::mt19937 random_{2009};
  int taken_ = 0;
};

}  // namespace tarvo
