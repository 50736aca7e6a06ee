#pragma once
// Command ids of the main window's commands that are not the view's own (those
// are in view/ViewCommands.h).

namespace tv::cmd {

// File.
constexpr int Open = 57601;
constexpr int Reload = 32771;
constexpr int RecentFiles = 57616;
constexpr int Exit = 57665;
// Modes: the document's switches and dialogs.
constexpr int PointsOfIntersection = 32805;
constexpr int SymbolsDialog = 32849;
constexpr int Stresses = 32859;
constexpr int CancelOperation = 32883;
constexpr int DiameterScaleUp = 32817;
constexpr int DiameterScaleDown = 32818;
constexpr int AnimationWithSettings = 32866;
constexpr int LegendSettings = 32897;
// Results and text.
constexpr int ResultsTable = 32895;
// View: bars and themes.
constexpr int Toolbars = 59392;
constexpr int StatusBar = 59393;
constexpr int CustomizeToolbars = 126;
constexpr int ThemeFirst = 205;
constexpr int ThemeLast = 219;
constexpr int ThemeDefault = 217;
// Tools and help.
constexpr int LanguageRussian = 32900;
constexpr int LanguageEnglish = 32901;
constexpr int Settings = 32774;
constexpr int Help = 32908;
constexpr int About = 57664;

} // namespace tv::cmd
