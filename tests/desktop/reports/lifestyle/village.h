// The market that the lifestyle commands are tried on.
#pragma once

#include "desktop/reports/lifestyle/lifestyle_commands.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"

namespace tarvo {

// Three equal stores at one spot. Sectors of 1,000 people in A1, 3,000 in B2 and 2,000 in A1.
inline Market Village() {
  Market market;
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  for (const char* name : {"Acme", "Bell", "Cole"}) market.Store(1, 1, name);
  market.Area(1, 2, 1000).Lifestyle = "A1";
  market.Area(1, 2, 3000).Lifestyle = "B2";
  market.Area(1, 2, 2000).Lifestyle = "A1";
  market.FacilityGroups[3] = "2-3";
  return market;
}

class InVillage : public testing::Test {
 protected:
  InVillage() { app.Load(Village()); }

  Driver app{BindLifestyle};
};

}  // namespace tarvo
