/*
 * Changes how sectors are coloured or selected by setting flags in the shared map state, writing a
 * remark on the info line and redrawing the window. The colouring commands pass through
 * EndColoring and the survey commands through BeginSurvey, which remove the earlier display before
 * the new one is set. surveySet_ remembers the survey shown last, and the next and previous
 * commands step from it.
 */
#include "desktop/maps/path/sector_display.h"

#include "desktop/maps/canvas/selection_dialog.h"
#include "desktop/maps/canvas/thematic_dialog.h"
#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/facility_question.h"
#include "engine/analysis/survey_sectors.h"
#include "engine/base/number_text.h"
#include "engine/model/lifestyle.h"

namespace tarvo {

void SectorDisplay::ShowPlain() {
  window_.State().ShowPlainSectors();
  window_.Info().remark->clear();
  window_.Repaint();
}

void SectorDisplay::ShowLifestyles() {
  // Tested before EndColoring, so a refusal leaves the present colouring in place.
  if (!SegmentScheme(window_.Data().ModelHdr).WeightingOn())
    return ShowMessage("Lifestyle is turned off - see the project info tab");
  EndColoring();
  window_.State().LifestyleColorOn = true;
  window_.RedrawWithLabels();
}

void SectorDisplay::ShowTheme() {
  EndColoring();
  AskTheme(window_.Data(), window_.State());
  window_.RedrawWithLabels();
}

void SectorDisplay::ShowSelection() {
  EndColoring();
  // Without a condition the remark is set to an empty text, so no old description stays beside the
  // new picture.
  const std::optional<QString> condition = AskSectorSelection(window_.Data(), window_.State());
  window_.Info().Clear();
  window_.Info().remark->setText(condition.value_or(QString()));
  window_.RedrawWithLabels();
}

void SectorDisplay::ShowSurveyOfFacility() {
  // If the question is cancelled, stepping starts from 0, as it does before a survey has been
  // shown.
  surveySet_ = 0;
  if (!BeginSurvey()) return;
  const Model& model = window_.Data();
  // The question asks for a spotted facility because the result of FirstSpottingOf is used
  // unchecked: the facility must have a survey set.
  if (const std::optional<int> fac = AskFacility(model, "Market Shares By Distance", FacilityNeed::Spotted))
    ShowSurvey(*FirstSpottingOf(model, *fac));
}

void SectorDisplay::ShowNextSurvey() {
  // Turned off before BeginSurvey redraws, so the previous survey's sectors are not picked out in
  // between, nor left selected when there are no surveys.
  window_.State().ShowSelSectors = false;
  if (BeginSurvey()) ShowSurvey(NextSurveySet(window_.Data(), surveySet_));
}

void SectorDisplay::ShowPreviousSurvey() {
  window_.State().ShowSelSectors = false;
  if (BeginSurvey()) ShowSurvey(PreviousSurveySet(window_.Data(), surveySet_));
}

// The remark goes with the selection that it describes; a path's length stays.
void SectorDisplay::EndColoring() {
  // The flag has to be read before ShowPlainSectors resets the display.
  if (window_.State().ShowSelSectors) window_.Info().remark->clear();
  window_.State().ShowPlainSectors();
}

// Returns whether there is a survey to show.
bool SectorDisplay::BeginSurvey() {
  window_.State().ThematicOn = false;
  window_.Info().Clear();
  window_.RedrawWithLabels();
  if (window_.Data().CorrelationSets.empty()) ShowMessage("There is no customer survey data");
  return !window_.Data().CorrelationSets.empty();
}

void SectorDisplay::ShowSurvey(int set) {
  surveySet_ = set;
  const CorrelationSet& survey = window_.Data().CorrelationSets[set];
  // The survey's sectors go into the same state field that the map uses for sector classes, and
  // ShowSelSectors makes them count as a selection.
  window_.State().SecThemeClass = SurveySectors(window_.Data(), survey);
  window_.State().ShowSelSectors = true;
  window_.Info().remark->setText("Customer survey for facility" + FacNumText(survey.FacKey));
  window_.Repaint();
}

}  // namespace tarvo
