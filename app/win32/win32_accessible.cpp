/*
 * Serves the window's text to screen readers as one COM object whose answers come from a state
 * block that the window's side shares with it. update() and focusChanged() write the new state
 * first and raise the event after, because a reader answers an event by calling back into the
 * object and must then find the new text. The destructor nulls the state's window, so an object
 * that a reader still holds lives on and reports that it is disconnected. The system caret is kept
 * in step with the same two calls, made only while the window has the focus.
 */
#include "app/win32/win32_accessible.h"

// After <windows.h>, whose types they use.
#include <oleacc.h>

#include <string_view>
#include <utility>

#include "app/win32/utf16.h"
#include "app/window/windows1252.h"

namespace solvance {

/// What the objects hold. A reader may keep its object after the window has
/// gone; `window` is then null, and the object answers that it is
/// disconnected.
struct Win32Accessible::State {
  HWND window = nullptr;
  std::wstring name = L"Solvance";
  std::wstring value;
  std::wstring words;  ///< the alert's: the last outcome or refused line said
  bool focused = false;
};

namespace {

// The alert's child id: the client area itself is CHILDID_SELF.
constexpr long alertChild = 1;

// The text of `cells` (Windows-1252, line breaks between rows) as Windows'
// text controls hold it, its lines ended by CR LF.
std::wstring windowsTextOf(std::string_view cells) {
  // Each pass converts one row, so "A\nB" gives "A\r\nB". A text that ends in a line break ends in
  // CR LF here too, since the empty rest is one more row.
  std::wstring text;
  for (;;) {
    // On the last row this is npos, and substr(0, npos) then takes all that is left.
    const std::size_t end = cells.find('\n');
    text += utf16FromUtf8(cellsToUtf8(cells.substr(0, end)));
    if (end == std::string_view::npos) {
      return text;
    }
    text += L"\r\n";
    cells.remove_prefix(end + 1);
  }
}

// The caller owns the string and frees it. An empty text gives an empty string, not null, so null
// can only mean that memory ran out.
HRESULT bstrOf(const std::wstring& text, BSTR* out) {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The client area as MSAA sees it: an editable text with one child, the
// alert. Every answer comes from the shared state, so that it stays true
// while the window changes, and once the window has gone.
class ClientAccessible final : public IAccessible {
 public:
  // The reference count starts at one: that reference belongs to the creator, which gives it up
  // with Release().
  explicit ClientAccessible(std::shared_ptr<Win32Accessible::State> state)
      : state_(std::move(state)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    // The three interfaces form one line of inheritance, so the same pointer serves for each of
    // them.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // Goes by the value the decrement returned; `references_` must not be read again, as another
    // thread may have changed it or deleted the object.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      delete this;
    }
    return static_cast<ULONG>(left);
  }

  // IDispatch: readers call IAccessible's methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (state_->window == nullptr) {
      return RPC_E_DISCONNECTED;
    }
    // The parent is the system's own object for the window, which a reader reaches through this
    // one.
    return CreateStdAccessibleObject(state_->window, OBJID_WINDOW, __uuidof(IDispatch),
                                     reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = 1;
    return S_OK;
  }
  // S_FALSE with a null object tells the reader to go on asking this object, with the alert's
  // child id.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    // The alert is an element of this object, with no object of its own.
    return isAlert(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    if (state_->window == nullptr) {
      return RPC_E_DISCONNECTED;
    }
    if (isSelf(child)) {
      return bstrOf(state_->name, name);
    }
    // The alert's words are its name, which is why update() raises a name change for it.
    return isAlert(child) ? bstrOf(state_->words, name) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    *value = nullptr;
    if (state_->window == nullptr) {
      return RPC_E_DISCONNECTED;
    }
    if (isSelf(child)) {
      return bstrOf(state_->value, value);
    }
    return isAlert(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override {
    *description = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!isSelf(child) && !isAlert(child)) {
      return E_INVALIDARG;
    }
    role->vt = VT_I4;
    role->lVal = isSelf(child) ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_ALERT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!isSelf(child) && !isAlert(child)) {
      return E_INVALIDARG;
    }
    state->vt = VT_I4;
    if (isSelf(child)) {
      state->lVal = STATE_SYSTEM_FOCUSABLE | (state_->focused ? STATE_SYSTEM_FOCUSED : 0);
    } else {
      // Invisible until the first announcement; after that the words stay until the next one
      // replaces them.
      state->lVal = STATE_SYSTEM_READONLY | (state_->words.empty() ? STATE_SYSTEM_INVISIBLE : 0);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    *shortcut = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    // VT_I4 with CHILDID_SELF says that the text itself has the focus; with VT_EMPTY nothing has
    // it, and `lVal` doesn't count.
    focus->vt = state_->focused ? VT_I4 : VT_EMPTY;
    focus->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    selection->vt = VT_EMPTY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    *action = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (state_->window == nullptr) {
      return RPC_E_DISCONNECTED;
    }
    if (!isSelf(child) && !isAlert(child)) {
      return E_INVALIDARG;
    }
    RECT client{};
    GetClientRect(state_->window, &client);
    // Maps the rectangle's two corners as two points to screen coordinates, which MSAA asks for.
    // The alert gets the same rectangle, having no place of its own.
    MapWindowPoints(state_->window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    *left = client.left;
    *top = client.top;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
    end->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT* child) override {
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  static bool isSelf(const VARIANT& child) {
    // A child given in another form than a VT_I4 id is neither self nor alert, and most methods
    // that look at it answer E_INVALIDARG.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  static bool isAlert(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == alertChild;
  }

  std::shared_ptr<Win32Accessible::State> state_;
  LONG references_ = 1;
};

}  // namespace

Win32Accessible::Win32Accessible(HWND window) : window_(window), state_(std::make_shared<State>()) {
  state_->window = window;
  client_ = new ClientAccessible(state_);
}

// The state loses its window before the reference is given up: a reader's own reference may keep
// the object, and through it the state, alive for longer.
Win32Accessible::~Win32Accessible() {
  state_->window = nullptr;
  client_->Release();
  if (caretMade_) {
    DestroyCaret();
  }
}

LRESULT Win32Accessible::answer(WPARAM wParam, LPARAM lParam) {
  // Compared as 32 bits, because OBJID_CLIENT is negative and `lParam` may reach a 64-bit process
  // with or without its sign extended.
  if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
    return 0;
  }
  // The reader's reference is taken by the system; the one in `client_` stays with this object
  // until the destructor.
  return LresultFromObject(__uuidof(IAccessible), wParam, client_);
}

void Win32Accessible::update(const AccessibleText& text, POINT caret, int cellHeight,
                             const std::string& announcement) {
  // Compared with the text last told, so that a new picture with the same rows raises no event.
  std::wstring value = windowsTextOf(text.cells);
  if (value != state_->value) {
    state_->value = std::move(value);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
  }
  // Named, as a field is by its label, by what is asked now.
  if (!text.prompt.empty()) {
    // An empty prompt leaves the last name standing, at first "Solvance".
    std::wstring name = utf16FromUtf8(cellsToUtf8(text.prompt));
    if (name != state_->name) {
      state_->name = std::move(name);
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    }
  }
  // A negative caret means that no line is being typed: the system caret then stays where it was.
  if (text.caret >= 0) {
    caret_ = caret;
    // A system caret's size is fixed when it is made, so a new cell height, say 20 after 16, needs
    // a new caret.
    if (caretMade_ && cellHeight != caretHeight_) {
      DestroyCaret();
      caretMade_ = false;
    }
    caretHeight_ = cellHeight;
    // Without the focus only the place and height are remembered, and focusChanged() makes the
    // caret from them.
    if (state_->focused && !caretMade_) {
      // Never shown: the grid draws its own cursor. Readers follow it all the same.
      caretMade_ = CreateCaret(window_, nullptr, 1, caretHeight_) != 0;
    }
    if (caretMade_) {
      SetCaretPos(caret_.x, caret_.y);
    }
  }
  // Not compared with the last words: the same refusal twice in a row is announced twice.
  if (!announcement.empty()) {
    state_->words = utf16FromUtf8(announcement);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, alertChild);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, window_, OBJID_CLIENT, alertChild);
  }
}

void Win32Accessible::focusChanged(bool focused) {
  state_->focused = focused;
  // The height is 0 until update() has first given a caret; a focus that comes earlier leaves the
  // making of it to update().
  if (focused && !caretMade_ && caretHeight_ > 0) {
    caretMade_ = CreateCaret(window_, nullptr, 1, caretHeight_) != 0;
    if (caretMade_) {
      SetCaretPos(caret_.x, caret_.y);
    }
  } else if (!focused && caretMade_) {
    DestroyCaret();
    caretMade_ = false;
  }
  NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace solvance
