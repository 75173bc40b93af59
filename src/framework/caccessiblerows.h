// CAccessibleRows: what a screen reader learns of a list box whose rows its
// owner draws. Each row's name (the row's text and what the row shows of
// it, in words) comes from the owner; everything else from the system's own
// object for the list box, or, where the system has none that knows the
// rows, from the list box itself. oleacc and oleaut32 are loaded at the
// first question, not at the program's start.
#pragma once

#include "framework/cstring.h"

#include <windows.h>
#include <oleacc.h>

#include <functional>

class CAccessibleRows final : public IAccessible {
public:
    // The object of the list box hWnd, with one reference for the caller;
    // names of rows (from 0) from rowName. Null when there is no memory.
    static CAccessibleRows* Create(HWND hWnd, std::function<CString(int)> rowName);

    // The answer to the list's WM_GETOBJECT for its client area.
    LRESULT Answer(WPARAM wParam);

    // The list is going: no row is asked for from now on.
    void Disconnect();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IDispatch, as the system's object answers it.
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                               DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                        DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                        UINT* puArgErr) override;

    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** ppdispParent) override;
    STDMETHODIMP get_accChildCount(long* pcountChildren) override;
    STDMETHODIMP get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    STDMETHODIMP get_accName(VARIANT varChild, BSTR* pszName) override;
    STDMETHODIMP get_accValue(VARIANT varChild, BSTR* pszValue) override;
    STDMETHODIMP get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    STDMETHODIMP get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    STDMETHODIMP get_accState(VARIANT varChild, VARIANT* pvarState) override;
    STDMETHODIMP get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    STDMETHODIMP get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* pvarChild) override;
    STDMETHODIMP get_accSelection(VARIANT* pvarChildren) override;
    STDMETHODIMP get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    STDMETHODIMP accSelect(long flagsSelect, VARIANT varChild) override;
    STDMETHODIMP accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
    STDMETHODIMP accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    STDMETHODIMP accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    STDMETHODIMP accDoDefaultAction(VARIANT varChild) override;
    STDMETHODIMP put_accName(VARIANT varChild, BSTR szName) override;
    STDMETHODIMP put_accValue(VARIANT varChild, BSTR szValue) override;

private:
    CAccessibleRows(HWND hWnd, std::function<CString(int)> rowName);
    ~CAccessibleRows();

    // The row a child id names (from 0); -1 for the list itself or no row.
    int RowOf(const VARIANT& varChild) const;
    BOOL IsListItself(const VARIANT& varChild) const;
    int RowCount() const;

    LONG m_nReferences = 1;
    HWND m_hWnd;
    std::function<CString(int)> m_rowName;
    IAccessible* m_pSystem = nullptr; // the system's object for the list box, if any
};
