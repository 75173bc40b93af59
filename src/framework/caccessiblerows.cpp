/*
 * Answers the IAccessible questions a screen reader asks about a list box and its rows. The answer
 * to WM_GETOBJECT carries this object to the asking program, whose calls then arrive at the
 * methods here with a child id: 0 for the list, 1 and up for its rows. Row names and the row count
 * are worked out here; role, state, focus, selection and place are asked of m_pSystem first and
 * worked out from list box messages when it does not return S_OK; the rest is passed on to
 * m_pSystem or refused. Askers may hold references after the window is gone, so the owner calls
 * Disconnect first and the object deletes itself at the last Release.
 */
#include "framework/caccessiblerows.h"

#include "platform/code_pages.h"
#include "platform/system_library.h"

#include <new>
#include <string>

namespace {

using CreateStdFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);

// The interface ids are spelled out here, so that nothing has to be linked to define them.
const IID kUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// The BSTR belongs to whoever receives it, who frees it with SysFreeString. Null stands both for
// no memory and for a missing oleaut32 function.
BSTR AllocString(const std::wstring& text) {
    static const auto pfn =
        platform::LoadSystemFunction<AllocStringFunction>("oleaut32.dll", "SysAllocString");
    // SysAllocString copies up to the first null character, so a name with one inside would end
    // there.
    return pfn != nullptr ? pfn(text.c_str()) : nullptr;
}

// Roles and states travel as VT_I4 just as child ids do, so this fills in all three.
void SetChild(VARIANT* pvar, long nChild) {
    pvar->vt = VT_I4;
    pvar->lVal = nChild;
}

} // namespace

// The count starts at 1, which is the caller's reference: it is given back with Release, as the
// destructor is private.
CAccessibleRows* CAccessibleRows::Create(HWND hWnd, std::function<CString(int)> rowName) {
    return new (std::nothrow) CAccessibleRows(hWnd, std::move(rowName));
}

CAccessibleRows::CAccessibleRows(HWND hWnd, std::function<CString(int)> rowName)
    : m_hWnd(hWnd), m_rowName(std::move(rowName)) {
    // The lookup is done once for the whole program, and a failed one is remembered too; objects
    // made later then also go without a system object.
    static const auto pfn =
        platform::LoadSystemFunction<CreateStdFunction>("oleacc.dll", "CreateStdAccessibleObject");
    if (pfn == nullptr ||
        FAILED(pfn(hWnd, OBJID_CLIENT, kAccessible, reinterpret_cast<void**>(&m_pSystem)))) {
        // A null m_pSystem is the one sign the other methods test before passing a call on.
        m_pSystem = nullptr;
    }
}

CAccessibleRows::~CAccessibleRows() {
    if (m_pSystem != nullptr) {
        m_pSystem->Release();
    }
}

// LresultFromObject takes references of its own for the asker, so the caller's stays the caller's.
// The result is to be returned from WM_GETOBJECT as it is; 0 means that no object is offered.
LRESULT CAccessibleRows::Answer(WPARAM wParam) {
    static const auto pfn =
        platform::LoadSystemFunction<LresultFunction>("oleacc.dll", "LresultFromObject");
    return pfn != nullptr ? pfn(kAccessible, wParam, static_cast<IAccessible*>(this)) : 0;
}

// Dropping the function keeps a late question from reaching an owner that is gone. Without the
// window RowCount gives 0, so RowOf finds no row for any child id. m_pSystem is kept until the
// destructor and still gets the calls passed on to it.
void CAccessibleRows::Disconnect() {
    m_rowName = nullptr;
    m_hWnd = nullptr;
}

int CAccessibleRows::RowCount() const {
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd)) {
        return 0;
    }
    // LB_GETCOUNT gives LB_ERR (-1) on failure, which counts as no rows below.
    LRESULT nCount = ::SendMessageW(m_hWnd, LB_GETCOUNT, 0, 0);
    return nCount > 0 ? static_cast<int>(nCount) : 0;
}

// The count is asked for anew each time, so an id kept from before rows were removed is refused.
// With 5 rows, ids 1 to 5 give rows 0 to 4, while 0 and 6 give -1.
int CAccessibleRows::RowOf(const VARIANT& varChild) const {
    if (varChild.vt != VT_I4 || varChild.lVal <= CHILDID_SELF || varChild.lVal > RowCount()) {
        return -1;
    }
    return static_cast<int>(varChild.lVal) - 1;
}

BOOL CAccessibleRows::IsListItself(const VARIANT& varChild) const {
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

STDMETHODIMP CAccessibleRows::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) {
        return E_POINTER;
    }
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three,
    // and asking for IUnknown gives the same address each time, as COM requires.
    if (IsEqualIID(riid, kUnknown) || IsEqualIID(riid, kDispatch) ||
        IsEqualIID(riid, kAccessible)) {
        *ppv = static_cast<IAccessible*>(this);
        // The pointer handed out carries a reference the asker must release.
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CAccessibleRows::AddRef() {
    return InterlockedIncrement(&m_nReferences);
}

STDMETHODIMP_(ULONG) CAccessibleRows::Release() {
    // The count left is kept in a local, since no member may be read after the delete.
    ULONG nLeft = InterlockedDecrement(&m_nReferences);
    if (nLeft == 0) {
        delete this;
    }
    return nLeft;
}

STDMETHODIMP CAccessibleRows::GetTypeInfoCount(UINT* pctinfo) {
    if (m_pSystem != nullptr) {
        return m_pSystem->GetTypeInfoCount(pctinfo);
    }
    // A count of 0 tells the asker that there is no type information to fetch.
    if (pctinfo == nullptr) {
        return E_POINTER;
    }
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CAccessibleRows::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) {
    return m_pSystem != nullptr ? m_pSystem->GetTypeInfo(iTInfo, lcid, ppTInfo) : E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                            LCID lcid, DISPID* rgDispId) {
    return m_pSystem != nullptr ? m_pSystem->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId)
                                : E_NOTIMPL;
}

// The dispatch ids come from the system's object through GetIDsOfNames, so the calls made with
// them have to go to that same object.
STDMETHODIMP CAccessibleRows::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                     EXCEPINFO* pExcepInfo, UINT* puArgErr) {
    return m_pSystem != nullptr ? m_pSystem->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams,
                                                    pVarResult, pExcepInfo, puArgErr)
                                : E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::get_accParent(IDispatch** ppdispParent) {
    return m_pSystem != nullptr ? m_pSystem->get_accParent(ppdispParent) : E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == nullptr) {
        return E_POINTER;
    }
    *pcountChildren = RowCount();
    return S_OK;
}

STDMETHODIMP CAccessibleRows::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == nullptr) {
        return E_POINTER;
    }
    *ppdispChild = nullptr;
    // A row is an element of the list, no object of its own.
    return RowOf(varChild) >= 0 ? S_FALSE : E_INVALIDARG;
}

// A row is named by m_rowName, the list itself by the system's object. Any other id is
// E_INVALIDARG, and S_FALSE says that there is no name to give.
STDMETHODIMP CAccessibleRows::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == nullptr) {
        return E_POINTER;
    }
    *pszName = nullptr;
    int nRow = RowOf(varChild);
    if (nRow < 0 || !m_rowName) {
        return m_pSystem != nullptr && IsListItself(varChild)
                   ? m_pSystem->get_accName(varChild, pszName)
                   : (nRow < 0 ? E_INVALIDARG : S_FALSE);
    }
    CString strName = m_rowName(nRow);
    *pszName = AllocString(
        platform::ToWide(strName.GetString(), static_cast<size_t>(strName.GetLength())));
    return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CAccessibleRows::get_accValue(VARIANT varChild, BSTR* pszValue) {
    return m_pSystem != nullptr ? m_pSystem->get_accValue(varChild, pszValue)
                                : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    return m_pSystem != nullptr ? m_pSystem->get_accDescription(varChild, pszDescription)
                                : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == nullptr) {
        return E_POINTER;
    }
    // Anything but S_OK, S_FALSE included, leads to the answer worked out here.
    if (m_pSystem != nullptr && m_pSystem->get_accRole(varChild, pvarRole) == S_OK) {
        return S_OK;
    }
    if (!IsListItself(varChild) && RowOf(varChild) < 0) {
        return E_INVALIDARG;
    }
    SetChild(pvarRole, IsListItself(varChild) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM);
    return S_OK;
}

STDMETHODIMP CAccessibleRows::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == nullptr) {
        return E_POINTER;
    }
    if (m_pSystem != nullptr && m_pSystem->get_accState(varChild, pvarState) == S_OK) {
        return S_OK;
    }
    // GetFocus knows only the focus of the calling thread's windows, so this holds when the call
    // runs on the list's own thread.
    const BOOL bFocused = m_hWnd != nullptr && ::GetFocus() == m_hWnd;
    if (IsListItself(varChild)) {
        SetChild(pvarState, STATE_SYSTEM_FOCUSABLE | (bFocused ? STATE_SYSTEM_FOCUSED : 0));
        return S_OK;
    }
    int nRow = RowOf(varChild);
    if (nRow < 0) {
        return E_INVALIDARG;
    }
    // A row from 0 up means RowCount has just found the window, so m_hWnd is not null here. With
    // nothing selected the message gives -1, which matches no row.
    const BOOL bSelected = ::SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0) == nRow;
    long nState = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (bSelected) {
        // The list box has the keyboard focus as a window; among its rows the selected one is
        // reported as holding it.
        nState |= STATE_SYSTEM_SELECTED | (bFocused ? STATE_SYSTEM_FOCUSED : 0);
    }
    SetChild(pvarState, nState);
    return S_OK;
}

STDMETHODIMP CAccessibleRows::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    return m_pSystem != nullptr ? m_pSystem->get_accHelp(varChild, pszHelp) : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                               long* pidTopic) {
    return m_pSystem != nullptr ? m_pSystem->get_accHelpTopic(pszHelpFile, varChild, pidTopic)
                                : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
    return m_pSystem != nullptr ? m_pSystem->get_accKeyboardShortcut(varChild, pszKeyboardShortcut)
                                : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::get_accFocus(VARIANT* pvarChild) {
    if (pvarChild == nullptr) {
        return E_POINTER;
    }
    if (m_pSystem != nullptr && m_pSystem->get_accFocus(pvarChild) == S_OK) {
        return S_OK;
    }
    // An empty VARIANT with S_FALSE says that the focus is not in this list.
    pvarChild->vt = VT_EMPTY;
    if (m_hWnd == nullptr || ::GetFocus() != m_hWnd) {
        return S_FALSE;
    }
    LRESULT nSelected = ::SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0);
    // Row 2 selected is reported as child 3; with no row selected the focus is on the list itself.
    SetChild(pvarChild, nSelected >= 0 ? static_cast<long>(nSelected) + 1 : CHILDID_SELF);
    return S_OK;
}

STDMETHODIMP CAccessibleRows::get_accSelection(VARIANT* pvarChildren) {
    if (pvarChildren == nullptr) {
        return E_POINTER;
    }
    if (m_pSystem != nullptr && m_pSystem->get_accSelection(pvarChildren) == S_OK) {
        return S_OK;
    }
    pvarChildren->vt = VT_EMPTY;
    // A list that is gone is treated like one with nothing selected.
    LRESULT nSelected = m_hWnd != nullptr ? ::SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0) : LB_ERR;
    if (nSelected < 0) {
        return S_FALSE;
    }
    SetChild(pvarChildren, static_cast<long>(nSelected) + 1);
    return S_OK;
}

STDMETHODIMP CAccessibleRows::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    return m_pSystem != nullptr ? m_pSystem->get_accDefaultAction(varChild, pszDefaultAction)
                                : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP CAccessibleRows::accSelect(long flagsSelect, VARIANT varChild) {
    return m_pSystem != nullptr ? m_pSystem->accSelect(flagsSelect, varChild) : E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::accLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                          long* pcyHeight, VARIANT varChild) {
    if (m_pSystem != nullptr &&
        m_pSystem->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild) == S_OK) {
        return S_OK;
    }
    int nRow = RowOf(varChild);
    RECT rc{};
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) {
        return E_POINTER;
    }
    // The row is tested first, so no message goes to a null window. The rectangle comes in the
    // list's client coordinates and is then mapped to the screen as two points; askers expect
    // width and height, so edges at 10 and 110 give a width of 100.
    if (nRow < 0 || ::SendMessageW(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(nRow),
                                   reinterpret_cast<LPARAM>(&rc)) == LB_ERR) {
        return E_INVALIDARG;
    }
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    *pxLeft = rc.left;
    *pyTop = rc.top;
    *pcxWidth = rc.right - rc.left;
    *pcyHeight = rc.bottom - rc.top;
    return S_OK;
}

STDMETHODIMP CAccessibleRows::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    return m_pSystem != nullptr ? m_pSystem->accNavigate(navDir, varStart, pvarEndUpAt) : E_NOTIMPL;
}

// Without the system's object there is no answer worked out here, unlike for accLocation.
STDMETHODIMP CAccessibleRows::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    return m_pSystem != nullptr ? m_pSystem->accHitTest(xLeft, yTop, pvarChild) : E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::accDoDefaultAction(VARIANT varChild) {
    return m_pSystem != nullptr ? m_pSystem->accDoDefaultAction(varChild) : E_NOTIMPL;
}

// Names come from the owner's rows and cannot be set from outside.
STDMETHODIMP CAccessibleRows::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CAccessibleRows::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}
