// statistics_dialog.cpp: the Statistics dialog: a game type's figures, its histogram and its last games in GDI.
#include <windows.h>

#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "game/dialogs_seam.h"
#include "game/history_export.h"
#include "game/ids.h"
#include "records/calendar.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "records/history_statistics.h"
#include "records/records_seam.h"
#include "windows/file_choosers.h"
#include "windows/main_window.h"
#include "windows/visual_styles.h"
#include "texts/text_catalogue.h"
#include "windows/wide_text.h"
#include "game/record_commands.h"
#include "windows/language_resources.h"

namespace {

// What the dialog shows, handed to it through lParam: the chosen type's figures, counted to today.
struct StatisticsView {
    int32_t gameType;
    // Set once when the dialog opens, as a UTC date, so a dialog left open past midnight still
    // counts to the day it was opened.
    int32_t today;
    // ShowType refills this; the drawing code reads it at each repaint and does not go back to the
    // history.
    TypeStatistics figures;
};

constexpr COLORREF PictureBackground = RGB(255, 255, 255);
constexpr COLORREF AxisColor = RGB(90, 90, 90);
constexpr COLORREF GridColor = RGB(225, 225, 225);
// The bars and the scores in one blue, the running mean in an orange that stays apart from it for
// colour-blind players too.
constexpr COLORREF ScoreColor = RGB(31, 99, 178);
constexpr COLORREF MeanColor = RGB(214, 110, 0);
constexpr COLORREF TextColor = RGB(0, 0, 0);
// Seconds from 1601-01-01 (FILETIME's start) to 1970-01-01.
constexpr int64_t SecondsFrom1601To1970 = 11644473600;
// A FILETIME step is 100 ns, so a second has ten million.
constexpr int64_t FileTimeStepsPerSecond = 10000000;

std::string OneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Days(int32_t count) { return PluralFilled("statistics.days", count); }

// "Games played: 12": a figure's name and its value, one a line.
std::string Row(const char* term, const std::string& value)
{
    // The term is a catalogue key and is looked up here; the value must already be finished text.
    return TextFilled("statistics.row", {{"term", TextOf(term)}, {"value", value}});
}

// The player's own calendar day of a time.
std::string LocalDateText(int64_t seconds)
{
    ULARGE_INTEGER steps;
    // Moves the time to FILETIME's start before scaling: 0 seconds becomes 11644473600 * 10000000
    // = 116444736000000000 steps. The union then gives the two 32-bit halves that FILETIME wants.
    steps.QuadPart = static_cast<ULONGLONG>((seconds + SecondsFrom1601To1970) * FileTimeStepsPerSecond);
    FILETIME utc{steps.LowPart, steps.HighPart};
    FILETIME local;
    SYSTEMTIME day;
    // If Windows cannot convert the time, the UTC date stands in, so the row still shows a date.
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &day)) {
        return DateText(UtcDateOfTime(seconds));
    }
    // DateText takes the date as one decimal number: 19 December 2026 is 20261219.
    return DateText(day.wYear * 10000 + day.wMonth * 100 + day.wDay);
}

std::string FiguresText(const TypeStatistics& figures)
{
    std::string text = Row("statistics.games_played", std::to_string(figures.games)) + "\n";
    // Without games there is no mean, median or best game to show, so the text ends after the
    // count.
    if (figures.games == 0) {
        return text + TextOf("statistics.none_of_type");
    }
    char time[LeaderTimeTextSize];
    // The total is held to INT32_MAX before the cast, because a larger one would not survive the
    // narrowing to 32 bits.
    FormatLeaderTime(static_cast<int32_t>(figures.totalSeconds > INT32_MAX ? INT32_MAX : figures.totalSeconds), time,
                     LeaderTimeTextSize);
    const std::string best = TextFilled("statistics.best.value", {{"score", std::to_string(figures.bestScore)},
                                                                  {"date", LocalDateText(figures.bestEndedAt)}});
    return text + Row("statistics.mean", OneDecimal(figures.meanScore)) + "\n" +
           Row("statistics.median", OneDecimal(figures.medianScore)) + "\n" + Row("statistics.best", best) + "\n" +
           Row("statistics.time_played", time) + "\n" +
           Row("statistics.moves_per_game", OneDecimal(figures.movesPerGame));
}

std::string DailyText(const TypeStatistics& figures)
{
    // A negative best score marks that there is no daily result yet; 0 is a real score and is
    // shown as one.
    std::string best =
        figures.bestDailyScore < 0 ? TextOf("statistics.none_yet") : std::to_string(figures.bestDailyScore);
    return TextOf("statistics.daily") + "\n" + Row("statistics.days_played", std::to_string(figures.dailyDays)) + "\n" +
           Row("statistics.current_streak", Days(figures.currentStreak)) + "\n" +
           Row("statistics.longest_streak", Days(figures.longestStreak)) + "\n" + Row("statistics.best_daily", best);
}

// Used both on opening and when another type is picked. The figures must be computed before the
// texts are set and the pictures invalidated, since the WM_DRAWITEM that follows draws from the
// view.
void ShowType(HWND dialog, StatisticsView* view, int32_t gameType)
{
    view->gameType = gameType;
    view->figures = ComputeStatistics(gameHistory, gameType, view->today);
    SetDlgItemTextW(dialog, IDC_STATISTICS_FIGURES, WideText(FiguresText(view->figures)).c_str());
    SetDlgItemTextW(dialog, IDC_STATISTICS_DAILY, WideText(DailyText(view->figures)).c_str());
    InvalidateRect(GetDlgItem(dialog, IDC_STATISTICS_HISTOGRAM), nullptr, TRUE);
    InvalidateRect(GetDlgItem(dialog, IDC_STATISTICS_RECENT), nullptr, TRUE);
}

// A picture's drawing area inside its control and the measures of its font, so that every length
// follows the dialog's size at any DPI.
struct Plot {
    HDC dc;
    RECT area;
    // The font's height in pixels, the unit from which margins, gaps and line widths are derived.
    int32_t line;
};

SIZE TextSize(HDC dc, const std::string& text)
{
    // Stays 0 by 0 if the measuring fails. The result holds for the font now selected into the DC,
    // so DrawPicture selects the dialog's font before anything is measured.
    SIZE size{0, 0};
    const std::wstring wide = WideText(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

void TextAt(HDC dc, int32_t x, int32_t y, const std::string& text, UINT align, COLORREF color = TextColor)
{
    // The alignment decides which point of the text x and y name. It and the colour stay set on
    // the DC, which does no harm as each call here sets both anew.
    SetTextAlign(dc, align);
    SetTextColor(dc, color);
    const std::wstring wide = WideText(text);
    TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void FillBox(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, COLORREF color)
{
    // FillRect leaves out the right and bottom edges, so a box from 10 to 20 covers pixels 10 to
    // 19.
    RECT box{left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF color, int32_t width)
{
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    // The pen must be out of the DC before it is deleted; Windows does not delete a pen that is
    // still selected, and one would leak with each line.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The frame of a picture: the background, the area left of the value axis and under the bottom axis
// kept for their labels, the axes, and the highest value written at the top.
Plot StartPlot(HDC dc, const RECT& control, int32_t highest)
{
    FillBox(dc, control.left, control.top, control.right, control.bottom, PictureBackground);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    // The area starts as the whole control and is narrowed below, once the label's width is known.
    Plot plot{dc, control, static_cast<int32_t>(metrics.tmHeight)};
    SetBkMode(dc, TRANSPARENT);
    // With a 16 pixel font and a highest value 24 pixels wide, labelWidth is 24 + 8 = 32 and the
    // area starts 32 + 8 = 40 pixels in. The right and top margins are then 16 pixels and the
    // bottom one 16 + 8 = 24, which leaves room for a row of labels.
    int32_t labelWidth = TextSize(dc, std::to_string(highest)).cx + plot.line / 2;
    plot.area.left = control.left + labelWidth + plot.line / 2;
    plot.area.right = control.right - plot.line;
    plot.area.top = control.top + plot.line;
    plot.area.bottom = control.bottom - plot.line - plot.line / 2;
    int32_t middle = (plot.area.top + plot.area.bottom) / 2;
    Line(dc, plot.area.left, middle, plot.area.right, middle, GridColor, 1);
    Line(dc, plot.area.left, plot.area.top, plot.area.right, plot.area.top, GridColor, 1);
    Line(dc, plot.area.left, plot.area.top, plot.area.left, plot.area.bottom, AxisColor, 1);
    Line(dc, plot.area.left, plot.area.bottom, plot.area.right, plot.area.bottom, AxisColor, 1);
    // Half a line up centres the label on the height it names.
    TextAt(dc, plot.area.left - plot.line / 4, plot.area.top - plot.line / 2, std::to_string(highest),
           TA_RIGHT | TA_TOP);
    TextAt(dc, plot.area.left - plot.line / 4, plot.area.bottom - plot.line / 2, "0", TA_RIGHT | TA_TOP);
    return plot;
}

void DrawNoGames(HDC dc, const RECT& control)
{
    // StartPlot is not called on this path, so the background has to be painted here.
    FillBox(dc, control.left, control.top, control.right, control.bottom, PictureBackground);
    SetBkMode(dc, TRANSPARENT);
    TextAt(dc, (control.left + control.right) / 2, (control.top + control.bottom) / 2, TextOf("statistics.no_games"),
           TA_CENTER | TA_BASELINE);
}

// One bar per bin, as tall as its count of games; the bins' lowest scores under them, as many as fit
// side by side.
void DrawHistogram(HDC dc, const RECT& control, const TypeStatistics& figures)
{
    // Also keeps the divisions by binCount below from dividing by zero.
    if (figures.binCount <= 0) {
        DrawNoGames(dc, control);
        return;
    }
    // Starting at 1 keeps the bar height's division valid even if all bins are empty.
    int32_t most = 1;
    for (int32_t bin = 0; bin < figures.binCount; ++bin) {
        most = figures.binGames[bin] > most ? figures.binGames[bin] : most;
    }
    Plot plot = StartPlot(dc, control, most);
    int32_t width = plot.area.right - plot.area.left;
    int32_t height = plot.area.bottom - plot.area.top;
    int32_t gap = plot.line / 6 > 1 ? plot.line / 6 : 1;
    // The upper end of the last bin stands for the widest label. The sum is done in 64 bits so
    // that large scores cannot overflow it.
    std::string widest =
        std::to_string(static_cast<int64_t>(figures.binStart) + int64_t{figures.binWidth} * figures.binCount);
    int32_t labelRoom = TextSize(dc, widest).cx + plot.line;
    int32_t barWidth = width / figures.binCount;
    // Rounded up, so labels do not run into each other: 50 pixels of room over 20 pixel bars gives
    // (50 + 19) / 20 = 3, a label under every third bar. With more bins than pixels barWidth is 0,
    // and just the first bin gets a label.
    int32_t labelEvery = barWidth > 0 ? (labelRoom + barWidth - 1) / barWidth : figures.binCount;
    for (int32_t bin = 0; bin < figures.binCount; ++bin) {
        // Multiplying before dividing spreads the rounding over the bars: 100 pixels for 3 bins
        // gives edges at 0, 33, 66 and 100. Steps of barWidth would end at 99 and leave a strip
        // over.
        int32_t left = plot.area.left + static_cast<int32_t>(static_cast<int64_t>(width) * bin / figures.binCount);
        int32_t right =
            plot.area.left + static_cast<int32_t>(static_cast<int64_t>(width) * (bin + 1) / figures.binCount);
        int32_t top =
            plot.area.bottom - static_cast<int32_t>(static_cast<int64_t>(height) * figures.binGames[bin] / most);
        // An empty bin draws nothing. As FillRect leaves out the right edge, the + 1 makes the
        // space between neighbours 2 * gap - 1 pixels, which is one pixel at the smallest gap.
        if (figures.binGames[bin] > 0) {
            FillBox(dc, left + gap, top, right - gap + 1, plot.area.bottom, ScoreColor);
        }
        if (bin % (labelEvery > 0 ? labelEvery : 1) == 0) {
            int64_t start = static_cast<int64_t>(figures.binStart) + int64_t{figures.binWidth} * bin;
            TextAt(dc, left, plot.area.bottom + 1, std::to_string(start), TA_LEFT | TA_TOP);
        }
    }
}

// The scores of the latest games from the oldest on the left, and their running mean over them.
void DrawRecent(HDC dc, const RECT& control, const TypeStatistics& figures)
{
    if (figures.recentCount <= 0) {
        DrawNoGames(dc, control);
        return;
    }
    // Starting at 1 lets a run of zero scores lie on the bottom axis instead of dividing by zero
    // in yOf.
    int32_t highest = 1;
    for (int32_t i = 0; i < figures.recentCount; ++i) {
        highest = figures.recentScores[i] > highest ? figures.recentScores[i] : highest;
    }
    Plot plot = StartPlot(dc, control, highest);
    int32_t width = plot.area.right - plot.area.left;
    int32_t height = plot.area.bottom - plot.area.top;
    // N games have N - 1 gaps between them: 50 games over 490 pixels stand 10 apart, the last on
    // the right edge. A single game takes 1 to avoid a division by zero.
    int32_t steps = figures.recentCount > 1 ? figures.recentCount - 1 : 1;
    auto xOf = [&](int32_t i) {
        return plot.area.left + static_cast<int32_t>(static_cast<int64_t>(width) * i / steps);
    };
    // Takes a double because the means have fractions. Pixel rows grow downwards, hence the
    // subtraction: with a height of 200 and a highest score of 80, a score of 60 lies 150 pixels
    // above the bottom axis.
    auto yOf = [&](double value) { return plot.area.bottom - static_cast<int32_t>(height * value / highest); };
    int32_t thick = plot.line / 7 > 1 ? plot.line / 7 : 1;
    for (int32_t i = 1; i < figures.recentCount; ++i) {
        Line(dc, xOf(i - 1), yOf(figures.recentScores[i - 1]), xOf(i), yOf(figures.recentScores[i]), ScoreColor, thick);
    }
    // A second pass, so that the thicker mean line lies over the whole score line and no later
    // score segment crosses it.
    for (int32_t i = 1; i < figures.recentCount; ++i) {
        Line(dc, xOf(i - 1), yOf(figures.recentMeans[i - 1]), xOf(i), yOf(figures.recentMeans[i]), MeanColor,
             thick * 2);
    }
    // One game makes no line segment, so a small square at the left axis marks its score.
    if (figures.recentCount == 1) {
        FillBox(dc, xOf(0) - thick * 2, yOf(figures.recentScores[0]) - thick * 2, xOf(0) + thick * 2,
                yOf(figures.recentScores[0]) + thick * 2, ScoreColor);
    }
    // The key, under the line's right end: each line's name in its colour.
    int32_t y = plot.area.bottom + 1;
    // The key is laid out from the right: the mean's name ends at the area's edge, and its
    // measured width plus one line height places the score's name to its left.
    std::string meanKey = TextOf("statistics.key.mean");
    TextAt(dc, plot.area.right, y, meanKey, TA_RIGHT | TA_TOP, MeanColor);
    TextAt(dc, plot.area.right - TextSize(dc, meanKey).cx - plot.line, y, TextOf("statistics.key.score"),
           TA_RIGHT | TA_TOP, ScoreColor);
    TextAt(dc, plot.area.left, y, TextOf("statistics.key.oldest"), TA_LEFT | TA_TOP);
}

void DrawPicture(HWND dialog, const DRAWITEMSTRUCT* item, const StatisticsView* view)
{
    // A null font means that the dialog uses the system font; the DC then keeps the font it came
    // with.
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font != nullptr ? SelectObject(item->hDC, font) : nullptr;
    if (item->CtlID == IDC_STATISTICS_HISTOGRAM) {
        DrawHistogram(item->hDC, item->rcItem, view->figures);
    } else {
        DrawRecent(item->hDC, item->rcItem, view->figures);
    }
    // The DC is lent for this one drawing, so its own font goes back before returning.
    if (oldFont != nullptr) {
        SelectObject(item->hDC, oldFont);
    }
}

void FillTypeList(HWND dialog, int32_t gameType)
{
    HWND list = GetDlgItem(dialog, IDC_STATISTICS_TYPE);
    // Entries go in by type number, so a list position can be used as the game type in
    // HandleCommand; the list must not sort them.
    for (uint8_t type = 0; type < GameTypeCount; type++) {
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(GameTypeText(type)).c_str()));
    }
    // Setting the selection from code sends no CBN_SELCHANGE, which is why WM_INITDIALOG calls
    // ShowType itself.
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(gameType), 0);
}

INT_PTR HandleCommand(HWND dialog, WPARAM wParam, StatisticsView* view)
{
    uint16_t id = static_cast<uint16_t>(LOWORD(wParam));
    if (id == IDC_STATISTICS_TYPE && HIWORD(wParam) == CBN_SELCHANGE) {
        LRESULT chosen = SendMessageA(GetDlgItem(dialog, IDC_STATISTICS_TYPE), CB_GETCURSEL, 0, 0);
        // The lower bound also turns away CB_ERR, which is -1 and means no selection.
        if (chosen >= 0 && chosen < GameTypeCount) {
            ShowType(dialog, view, static_cast<int32_t>(chosen));
        }
        return TRUE;
    }
    if (id == IDC_STATISTICS_EXPORT) {
        // A failed write has told the player; the dialog stays open either way.
        ExportHistory(ChooseExportFile(dialog));
        return TRUE;
    }
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

// lParam: the StatisticsView, kept on the window while it is open.
INT_PTR CALLBACK StatisticsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // The window keeps just the pointer; the view belongs to ShowStatistics.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        StatisticsView* view = reinterpret_cast<StatisticsView*>(lParam);
        FillTypeList(dialog, view->gameType);
        ShowType(dialog, view, view->gameType);
        return TRUE;
    }
    StatisticsView* view = reinterpret_cast<StatisticsView*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG has stored the
    // pointer; those are left to the default handling.
    if (view == nullptr) {
        return FALSE;
    }
    if (message == WM_DRAWITEM) {
        DrawPicture(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), view);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        return HandleCommand(dialog, wParam, view);
    }
    return FALSE;
}

}  // namespace

void ShowStatistics()
{
    // The view lives on this stack frame while the dialog holds a pointer to it, so the dialog has
    // to be closed before this function returns.
    StatisticsView view{};
    // A running game whose type is outside the list opens on GameLines, so the type is valid for
    // both the combo box and the figures.
    view.gameType = game.gameType < GameTypeCount ? game.gameType : GameLines;
    view.today = UtcDateOfTime(CurrentUtcSeconds());
    LoadCommonControls();
    // Over "Play again?" when it opens from there, so that dialog waits behind it.
    HWND owner = GetActiveWindow();
    // GetActiveWindow gives null when this thread has no active window; the main window is then
    // the owner.
    DialogInLanguage(IDD_STATISTICS, owner != nullptr ? owner : frontEnd.mainWindow, StatisticsDialogProc,
                     reinterpret_cast<LPARAM>(&view));
}
