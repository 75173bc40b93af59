#include "dialog/row_painter.h"

#include "platform/code_pages.h"
#include "platform/display_scale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The colours of the marks where the system's are not asked for (no high
// contrast, the row not selected): green for started, red for not.
const COLORREF kStartedColour = RGB(16, 124, 16);
const COLORREF kFailedColour = RGB(196, 43, 28);

// The most characters of an entry a row draws: a row shows far fewer, and
// the middle of a longer one is left out before its ends are drawn.
const size_t kMostDrawn = 1000;

// The text as the row draws it, in UTF-16.
std::wstring DrawnText(const CString& strText) {
    std::wstring text =
        platform::ToWide(strText.GetString(), static_cast<size_t>(strText.GetLength()));
    if (text.size() <= kMostDrawn) {
        return text;
    }
    size_t nHead = kMostDrawn / 2;
    size_t nTail = text.size() - kMostDrawn / 2;
    // Neither cut falls inside a pair of surrogates.
    if (IS_HIGH_SURROGATE(text[nHead - 1])) {
        --nHead;
    }
    if (IS_LOW_SURROGATE(text[nTail])) {
        ++nTail;
    }
    return text.substr(0, nHead) + L"..." + text.substr(nTail);
}

BOOL IsHighContrast() {
    HIGHCONTRASTA contrast{};
    contrast.cbSize = sizeof contrast;
    return ::SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// The colour halfway between two.
COLORREF Blend(COLORREF a, COLORREF b) {
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

// The font the window draws its text in.
HFONT FontOf(HWND hWnd) {
    return reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
}

int TextHeight(HWND hWnd) {
    HDC hdc = ::GetDC(hWnd);
    if (hdc == nullptr) {
        return 0;
    }
    HGDIOBJ hOld = nullptr;
    if (HFONT hFont = FontOf(hWnd)) {
        hOld = ::SelectObject(hdc, hFont);
    }
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(hdc, &metrics);
    if (hOld != nullptr) {
        ::SelectObject(hdc, hOld);
    }
    ::ReleaseDC(hWnd, hdc);
    return metrics.tmHeight;
}

// A pen of the colour, width in pixels, with round ends.
HPEN MarkPen(COLORREF crColour, int nWidth) {
    LOGBRUSH brush = {BS_SOLID, crColour, 0};
    return ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, nWidth, &brush,
                          0, nullptr);
}

// Draws the lines through the points (pairs of x, y as shares of the box,
// in 1/12ths) in the box.
void DrawLines(HDC hdc, const RECT& rcBox, COLORREF crColour, const std::vector<POINT>& points) {
    const int nSize = rcBox.right - rcBox.left;
    HPEN hPen = MarkPen(crColour, std::max(2, nSize / 7));
    HGDIOBJ hOld = ::SelectObject(hdc, hPen);
    std::vector<POINT> placed;
    for (POINT point : points) {
        placed.push_back({rcBox.left + point.x * nSize / 12, rcBox.top + point.y * nSize / 12});
    }
    ::Polyline(hdc, placed.data(), static_cast<int>(placed.size()));
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hPen);
}

// A 32-bit picture the size of an icon, for drawing it apart.
class CIconPicture {
public:
    CIconPicture(HDC hdc, int nSize) : m_nSize(nSize) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = nSize;
        info.bmiHeader.biHeight = -nSize;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_hdc = ::CreateCompatibleDC(hdc);
        m_hBitmap = ::CreateDIBSection(m_hdc, &info, DIB_RGB_COLORS, &m_pBits, nullptr, 0);
        if (m_hdc != nullptr && m_hBitmap != nullptr) {
            m_hOld = ::SelectObject(m_hdc, m_hBitmap);
        }
    }
    ~CIconPicture() {
        if (m_hOld != nullptr) {
            ::SelectObject(m_hdc, m_hOld);
        }
        if (m_hBitmap != nullptr) {
            ::DeleteObject(m_hBitmap);
        }
        if (m_hdc != nullptr) {
            ::DeleteDC(m_hdc);
        }
    }
    CIconPicture(const CIconPicture&) = delete;
    CIconPicture& operator=(const CIconPicture&) = delete;

    BOOL IsMade() const { return m_hOld != nullptr; }
    HDC Dc() const { return m_hdc; }
    DWORD* Pixels() const { return static_cast<DWORD*>(m_pBits); }

    // The icon and its overlay, drawn on a ground of this one colour.
    void Draw(const EntryIcon& icon, DWORD dwGround) const {
        std::fill(Pixels(), Pixels() + m_nSize * m_nSize, dwGround);
        ::DrawIconEx(m_hdc, 0, 0, icon.icon.get(), m_nSize, m_nSize, 0, nullptr, DI_NORMAL);
        if (icon.overlay != nullptr) {
            ::DrawIconEx(m_hdc, 0, 0, icon.overlay.get(), m_nSize, m_nSize, 0, nullptr, DI_NORMAL);
        }
        ::GdiFlush();
    }

private:
    int m_nSize;
    HDC m_hdc = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    void* m_pBits = nullptr;
};

int Channel(DWORD dw, int nShift) {
    return static_cast<int>((dw >> nShift) & 0xFF);
}

// The icon drawn greyed: its colours made grey and half seen through, over
// the row's background, as the system shows what is not to be used. How
// much of each pixel the icon covers comes from drawing it on black and on
// white.
void DrawGhosted(HDC hdc, int x, int y, int nSize, const EntryIcon& icon, COLORREF crBack) {
    CIconPicture onBlack(hdc, nSize);
    CIconPicture onWhite(hdc, nSize);
    if (!onBlack.IsMade() || !onWhite.IsMade()) {
        return;
    }
    onBlack.Draw(icon, 0x000000);
    onWhite.Draw(icon, 0xFFFFFF);
    const int nBack[3] = {GetBValue(crBack), GetGValue(crBack), GetRValue(crBack)};
    DWORD* pOut = onBlack.Pixels();
    const DWORD* pWhite = onWhite.Pixels();
    for (int i = 0; i < nSize * nSize; ++i) {
        const DWORD dwBlack = pOut[i];
        // Covered: 255 where the icon is opaque, 0 where it is not there.
        const int nCover = 255 - (Channel(pWhite[i], 8) - Channel(dwBlack, 8));
        const int nGrey = nCover > 0 ? (Channel(dwBlack, 16) * 30 + Channel(dwBlack, 8) * 59 +
                                        Channel(dwBlack, 0) * 11) /
                                           nCover * 255 / 100
                                     : 0;
        // Half of the cover, over the background.
        const int nShown = nCover / 2;
        DWORD dwOut = 0;
        for (int c = 0; c < 3; ++c) {
            const int nValue = (std::min(nGrey, 255) * nShown + nBack[c] * (255 - nShown)) / 255;
            dwOut |= static_cast<DWORD>(nValue) << (8 * c);
        }
        pOut[i] = dwOut;
    }
    ::BitBlt(hdc, x, y, nSize, nSize, onBlack.Dc(), 0, 0, SRCCOPY);
}

} // namespace

int CRowPainter::RowHeightFor(HWND hWnd) {
    const UINT nDpi = platform::WindowDpi(hWnd);
    return std::max(TextHeight(hWnd), platform::SmallIconSize(nDpi)) +
           2 * platform::ScaleToDpi(1, nDpi);
}

void CRowPainter::Measure(HWND hList) {
    const UINT nDpi = platform::WindowDpi(hList);
    m_nIconSize = platform::SmallIconSize(nDpi);
    m_nGap = platform::ScaleToDpi(3, nDpi);
    m_nRowHeight = RowHeightFor(hList);
    m_hFont = FontOf(hList);
}

RECT CRowPainter::TextPlace(const RECT& rcRow, const RowLook& row) const {
    RECT rc = rcRow;
    rc.left += m_nGap + m_nIconSize + m_nGap;
    rc.right -= m_nGap;
    if (row.outcome != EntryOutcome::None) {
        rc.right -= m_nIconSize + m_nGap;
    }
    return rc;
}

void CRowPainter::Draw(const DRAWITEMSTRUCT& item, const RowLook& row) const {
    HDC hdc = item.hDC;
    const RECT& rcRow = item.rcItem;
    const BOOL bSelected = (item.itemState & ODS_SELECTED) != 0;
    const BOOL bFocusShown =
        (item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0;
    const int nBackColour = bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    const COLORREF crBack = ::GetSysColor(nBackColour);
    COLORREF crText = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (item.itemID == static_cast<UINT>(-1)) {
        // An empty list with the focus shows where it is.
        if (bFocusShown) {
            ::DrawFocusRect(hdc, &rcRow);
        }
        return;
    }
    if (row.bTurnedOff || (item.itemState & ODS_DISABLED) != 0) {
        crText = !bSelected         ? ::GetSysColor(COLOR_GRAYTEXT)
                 : IsHighContrast() ? crText
                                    : Blend(crText, crBack);
    }
    ::FillRect(hdc, &rcRow, ::GetSysColorBrush(nBackColour));

    DrawIcon(hdc, rcRow, row, crBack);

    HGDIOBJ hOldFont = nullptr;
    if (m_hFont != nullptr) {
        hOldFont = ::SelectObject(hdc, m_hFont);
    }
    const int nOldMode = ::SetBkMode(hdc, TRANSPARENT);
    const COLORREF crOldText = ::SetTextColor(hdc, crText);
    RECT rcText = TextPlace(rcRow, row);
    const std::wstring text = DrawnText(row.strText);
    ::DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &rcText,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_PATH_ELLIPSIS);
    DrawMark(hdc, rcRow, row, bSelected, crText);
    if (bFocusShown) {
        ::SetTextColor(hdc, crText);
        ::SetBkColor(hdc, crBack);
        ::DrawFocusRect(hdc, &rcRow);
    }
    ::SetTextColor(hdc, crOldText);
    ::SetBkMode(hdc, nOldMode);
    if (hOldFont != nullptr) {
        ::SelectObject(hdc, hOldFont);
    }
}

void CRowPainter::DrawIcon(HDC hdc, const RECT& rcRow, const RowLook& row, COLORREF crBack) const {
    const int x = rcRow.left + m_nGap;
    const int y = rcRow.top + (rcRow.bottom - rcRow.top - m_nIconSize) / 2;
    if (row.pIcon == nullptr || row.pIcon->icon == nullptr) {
        // Still looked up: a plain frame where the icon will be.
        const int nInset = m_nIconSize / 8;
        RECT rcFrame = {x + nInset, y + nInset, x + m_nIconSize - nInset, y + m_nIconSize - nInset};
        HBRUSH hFrame = ::CreateSolidBrush(Blend(::GetSysColor(COLOR_GRAYTEXT), crBack));
        ::FrameRect(hdc, &rcFrame, hFrame);
        ::DeleteObject(hFrame);
        return;
    }
    if (row.bTurnedOff) {
        DrawGhosted(hdc, x, y, m_nIconSize, *row.pIcon, crBack);
        return;
    }
    ::DrawIconEx(hdc, x, y, row.pIcon->icon.get(), m_nIconSize, m_nIconSize, 0, nullptr, DI_NORMAL);
    if (row.pIcon->overlay != nullptr) {
        ::DrawIconEx(hdc, x, y, row.pIcon->overlay.get(), m_nIconSize, m_nIconSize, 0, nullptr,
                     DI_NORMAL);
    }
}

// Started: a tick; did not start: a cross; skipped: a double arrow past a
// bar; not reached: an open ring. In the row's text colour where colour is
// not to be relied on (high contrast) or would not show (a selected row).
void CRowPainter::DrawMark(HDC hdc, const RECT& rcRow, const RowLook& row, BOOL bSelected,
                           COLORREF crText) const {
    if (row.outcome == EntryOutcome::None) {
        return;
    }
    const int nTop = rcRow.top + (rcRow.bottom - rcRow.top - m_nIconSize) / 2;
    const RECT rcBox = {rcRow.right - m_nGap - m_nIconSize, nTop, rcRow.right - m_nGap,
                        nTop + m_nIconSize};
    const BOOL bPlain = bSelected || IsHighContrast();
    const COLORREF crGrey = bPlain ? crText : ::GetSysColor(COLOR_GRAYTEXT);
    switch (row.outcome) {
    case EntryOutcome::Started:
        DrawLines(hdc, rcBox, bPlain ? crText : kStartedColour, {{2, 6}, {5, 9}, {10, 3}});
        break;
    case EntryOutcome::NotStarted:
        DrawLines(hdc, rcBox, bPlain ? crText : kFailedColour, {{3, 3}, {9, 9}});
        DrawLines(hdc, rcBox, bPlain ? crText : kFailedColour, {{9, 3}, {3, 9}});
        break;
    case EntryOutcome::SkippedRunning:
    case EntryOutcome::SkippedTurnedOff:
        DrawLines(hdc, rcBox, crGrey, {{2, 3}, {5, 6}, {2, 9}});
        DrawLines(hdc, rcBox, crGrey, {{6, 3}, {9, 6}, {6, 9}});
        DrawLines(hdc, rcBox, crGrey, {{11, 3}, {11, 9}});
        break;
    case EntryOutcome::NotReached: {
        const int nSize = rcBox.right - rcBox.left;
        HPEN hPen = MarkPen(crGrey, std::max(1, nSize / 10));
        HGDIOBJ hOldPen = ::SelectObject(hdc, hPen);
        HGDIOBJ hOldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
        ::Ellipse(hdc, rcBox.left + nSize / 4, rcBox.top + nSize / 4, rcBox.right - nSize / 4,
                  rcBox.bottom - nSize / 4);
        ::SelectObject(hdc, hOldBrush);
        ::SelectObject(hdc, hOldPen);
        ::DeleteObject(hPen);
        break;
    }
    case EntryOutcome::None:
        break;
    }
}

BOOL CRowPainter::IsTextCut(HWND hList, int nRowWidth, const RowLook& row) const {
    RECT rcRow = {0, 0, nRowWidth, m_nRowHeight};
    RECT rcText = TextPlace(rcRow, row);
    HDC hdc = ::GetDC(hList);
    if (hdc == nullptr) {
        return FALSE;
    }
    HGDIOBJ hOld = nullptr;
    if (HFONT hFont = FontOf(hList)) {
        hOld = ::SelectObject(hdc, hFont);
    }
    SIZE size{};
    const std::wstring text = DrawnText(row.strText);
    ::GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    if (hOld != nullptr) {
        ::SelectObject(hdc, hOld);
    }
    ::ReleaseDC(hList, hdc);
    return size.cx > rcText.right - rcText.left;
}
