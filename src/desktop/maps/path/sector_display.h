// The path window's commands that colour the sector nodes or pick some of them out. One way is in effect at a time.
#pragma once

namespace tarvo {

class FrmDP;

class SectorDisplay {
 public:
  explicit SectorDisplay(FrmDP& window) : window_(window) {}

  void ShowPlain();
  void ShowLifestyles();
  void ShowTheme();
  void ShowSelection();

  // The sectors of a customer survey: of the facility that the user names, or of the next or the previous set.
  void ShowSurveyOfFacility();
  void ShowNextSurvey();
  void ShowPreviousSurvey();

 private:
  void EndColoring();
  bool BeginSurvey();
  void ShowSurvey(int set);

  FrmDP& window_;
  int surveySet_ = 0;  // The one shown last.
};

}  // namespace tarvo
