// The COM and OLE Automation surface that Varnholt calls.
//
// On Windows this is the system's own headers. On Linux it declares the same
// subset under the same names; libVarnholtCom.so implements it.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <comcat.h>
#include <ocidl.h>
#include <olectl.h>

// Gives C linkage only. There is no dllexport in it, so the macro alone does not put a function in
// a DLL's export table.
#define TALD_EXPORT extern "C"

namespace tald::platform {
// OLECHAR is wchar_t here; the rest of the tree speaks char16_t.
inline const OLECHAR* ole(const char16_t* text) { return reinterpret_cast<const OLECHAR*>(text); }
// Only the pointer type changes: nothing is copied, and whoever owned the string still owns it.
inline OLECHAR* ole(char16_t* text) { return reinterpret_cast<OLECHAR*>(text); }
inline const char16_t* u16(const OLECHAR* text) { return reinterpret_cast<const char16_t*>(text); }
inline char16_t* u16(OLECHAR* text) { return reinterpret_cast<char16_t*>(text); }
}  // namespace tald::platform

#else  // Linux: our own subset

// Default visibility keeps the symbol exported even when the library is built with hidden
// visibility.
#define TALD_EXPORT extern "C" __attribute__((visibility("default")))
#define TALD_COM_API extern "C" __attribute__((visibility("default")))
#define STDMETHODCALLTYPE
#define STDAPICALLTYPE
#define WINAPI
// Carries no visibility attribute, unlike TALD_EXPORT.
#define STDAPI extern "C" HRESULT
#define STDMETHOD(name) virtual HRESULT name
#define STDMETHOD_(type, name) virtual type name

using BYTE = uint8_t;
using CHAR = char;
using WORD = uint16_t;
using DWORD = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using INT = int32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using FLOAT = float;
using DOUBLE = double;
using BOOL = int32_t;
using HRESULT = int32_t;
using SCODE = int32_t;
using LCID = uint32_t;
using LANGID = uint16_t;
using OLECHAR = char16_t;
using WCHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using BSTR = OLECHAR*;
using VARIANT_BOOL = int16_t;
using VARTYPE = uint16_t;
using DATE = double;
using PVOID = void*;
using LPVOID = void*;
using ULONG_PTR = uintptr_t;
using SIZE_T = size_t;
using LSTATUS = LONG;
using REGSAM = DWORD;

// The fields add up to 4 + 2 + 2 + 8 = 16 bytes without padding. Data1 to Data3 are integers in
// the machine's byte order, Data4 is plain bytes, so a byte dump differs from the printed form.
struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using CATID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using REFCATID = const CATID&;

inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 && __builtin_memcmp(a.Data4, b.Data4, 8) == 0;
}
// IID, CLSID and CATID are aliases of one struct, so this serves them all, and the compiler will
// not notice when one is passed for another.
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)

// Both views share the same eight bytes, with the low half first as on a little-endian machine:
// QuadPart 0x100000002 reads as HighPart 1 and LowPart 2. HighPart carries the sign.
union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  };
  LONGLONG QuadPart;
};
union ULARGE_INTEGER {
  struct {
    DWORD LowPart;
    DWORD HighPart;
  };
  ULONGLONG QuadPart;
};

// Two 32-bit halves, so the struct is only 4-byte aligned. Combine the halves by shifting instead
// of casting its address to a 64-bit pointer.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// The weekday sits between month and day, which matters to positional initialisers.
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// A fixed-point amount scaled by 10,000: 1.5 is stored as int64 15000.
union CY {
  struct {
    ULONG Lo;
    LONG Hi;
  };
  LONGLONG int64;
};

// The magnitude is the 96-bit integer Hi32:Lo64 divided by ten to the power of scale, so 12.34 is
// Lo64 1234 with scale 2. wReserved must stay first, because inside a VARIANT it lies over vt.
struct DECIMAL {
  USHORT wReserved;
  BYTE scale;
  BYTE sign;
  ULONG Hi32;
  ULONGLONG Lo64;
};

// ---- result codes -------------------------------------------------------

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
// Failure is the top bit, which makes the signed value negative.
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
// Severity goes to bit 31 and the facility to bit 16 upwards: (1, FACILITY_ITF, 0x110) gives
// 0x80040110, the value of CLASS_E_NOAGGREGATION.
#define MAKE_HRESULT(sev, fac, code)                                                             \
  static_cast<HRESULT>((static_cast<uint32_t>(sev) << 31) | (static_cast<uint32_t>(fac) << 16) | \
                       (static_cast<uint32_t>(code)))
#define HRESULT_CODE(hr) ((hr)&0xFFFF)
// The mask also removes the sign bits that shifting a negative value brings in: 0x80070005 shifts
// to 0xFFFF8007 and yields 7.
#define HRESULT_FACILITY(hr) (((hr) >> 16) & 0x1fff)
#define FACILITY_ITF 4
#define FACILITY_WIN32 7
// Zero and negative values pass through, so success stays S_OK and a failed HRESULT is not wrapped
// again. A positive code keeps its low 16 bits: 5 becomes 0x80070005, which is E_ACCESSDENIED.
inline HRESULT HRESULT_FROM_WIN32(long x) {
  return x <= 0 ? static_cast<HRESULT>(x)
                : static_cast<HRESULT>((static_cast<uint32_t>(x) & 0x0000FFFF) | (FACILITY_WIN32 << 16) | 0x80000000);
}

// Pastes a u onto the literal and then casts to the signed type, so the argument must be a bare
// literal, not an expression or a variable.
#define TALD_HR(x) static_cast<HRESULT>(x##u)
#define S_OK static_cast<HRESULT>(0)
// Also a success code: SUCCEEDED cannot tell it from S_OK, so calls that answer yes or no this way
// need a comparison with S_OK.
#define S_FALSE static_cast<HRESULT>(1)
#define E_NOTIMPL TALD_HR(0x80004001)
#define E_NOINTERFACE TALD_HR(0x80004002)
#define E_POINTER TALD_HR(0x80004003)
#define E_ABORT TALD_HR(0x80004004)
#define E_FAIL TALD_HR(0x80004005)
#define E_UNEXPECTED TALD_HR(0x8000FFFF)
#define E_ACCESSDENIED TALD_HR(0x80070005)
#define E_HANDLE TALD_HR(0x80070006)
#define E_OUTOFMEMORY TALD_HR(0x8007000E)
#define E_INVALIDARG TALD_HR(0x80070057)
#define CLASS_E_NOAGGREGATION TALD_HR(0x80040110)
#define CLASS_E_CLASSNOTAVAILABLE TALD_HR(0x80040111)
#define REGDB_E_READREGDB TALD_HR(0x80040150)
#define REGDB_E_WRITEREGDB TALD_HR(0x80040151)
#define REGDB_E_KEYMISSING TALD_HR(0x80040152)
#define REGDB_E_CLASSNOTREG TALD_HR(0x80040154)
#define REGDB_E_IIDNOTREG TALD_HR(0x80040155)
#define CO_E_NOTINITIALIZED TALD_HR(0x800401F0)
#define CO_E_CLASSSTRING TALD_HR(0x800401F3)
#define CO_E_DLLNOTFOUND TALD_HR(0x800401F8)
#define CO_E_ERRORINDLL TALD_HR(0x800401F9)
#define RPC_E_CHANGED_MODE TALD_HR(0x80010106)
#define SELFREG_E_CLASS TALD_HR(0x80040201)
#define DISP_E_BADVARTYPE TALD_HR(0x80020008)
#define DISP_E_OVERFLOW TALD_HR(0x8002000A)
#define DISP_E_BADINDEX TALD_HR(0x8002000B)
#define DISP_E_ARRAYISLOCKED TALD_HR(0x8002000D)
#define DISP_E_TYPEMISMATCH TALD_HR(0x80020005)
#define DISP_E_DIVBYZERO TALD_HR(0x80020012)
#define STG_E_INVALIDFUNCTION TALD_HR(0x80030001)
#define STG_E_FILENOTFOUND TALD_HR(0x80030002)
#define STG_E_ACCESSDENIED TALD_HR(0x80030005)
#define STG_E_INVALIDPOINTER TALD_HR(0x80030009)
#define STG_E_WRITEFAULT TALD_HR(0x8003001D)
#define STG_E_READFAULT TALD_HR(0x8003001E)
#define STG_E_INVALIDPARAMETER TALD_HR(0x80030057)
#define STG_E_MEDIUMFULL TALD_HR(0x80030070)
#define TYPE_E_ELEMENTNOTFOUND TALD_HR(0x8002802B)

// These are positive Win32 codes, not HRESULTs. SUCCEEDED would accept ERROR_ACCESS_DENIED (5), so
// convert with HRESULT_FROM_WIN32 before returning one from a COM method.
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

#define MAX_PATH 260
#define TRUE 1
#define FALSE 0
// True is -1, all bits set, and not the 1 of TRUE. Assigning a BOOL directly stores 1, which does
// not equal VARIANT_TRUE; comparing with VARIANT_FALSE works for both.
#define VARIANT_TRUE static_cast<VARIANT_BOOL>(-1)
#define VARIANT_FALSE static_cast<VARIANT_BOOL>(0)

// ---- interfaces -----------------------------------------------------------

struct IUnknown {
  // These three must stay the first slots of the virtual table, in this order, since callers in
  // other modules reach methods by position. There is no virtual destructor, as it would take up
  // slots; objects end through Release, never through delete on an interface pointer.
  virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};
using LPUNKNOWN = IUnknown*;

struct IClassFactory : IUnknown {
  // A non-null outer asks for aggregation; a class that does not support it answers
  // CLASS_E_NOAGGREGATION.
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;
};

// Type information, call parameters and exception data are untyped pointers in this subset. The
// slots keep their order, which is what a holder of a VT_DISPATCH value needs to count references
// and query interfaces.
struct IDispatch : IUnknown {
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID lcid, void** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, LONG* ids) = 0;
  virtual HRESULT Invoke(LONG id, REFIID riid, LCID lcid, WORD flags, void* params, void* result, void* excep,
                         UINT* arg_err) = 0;
};

// Declared but not defined, so a VARIANT can carry the pointer while code using this header cannot
// call through it.
struct IRecordInfo;

#define STGTY_STORAGE 1
#define STGTY_STREAM 2
#define STGTY_LOCKBYTES 3
#define STREAM_SEEK_SET 0
#define STREAM_SEEK_CUR 1
#define STREAM_SEEK_END 2
#define STATFLAG_DEFAULT 0
// Spares the name in Stat. Without it pwcsName is allocated for the caller, who releases it with
// CoTaskMemFree.
#define STATFLAG_NONAME 1
// Zero, so it cannot be tested with a bitwise AND. Read, write and read-write are three values of
// one field, not separate flags: read-write (2) does not contain the write value (1).
#define STGM_READ 0x00000000L
#define STGM_WRITE 0x00000001L
#define STGM_READWRITE 0x00000002L
#define STGM_SHARE_EXCLUSIVE 0x00000010L
#define STGM_SHARE_DENY_WRITE 0x00000020L
#define STGM_CREATE 0x00001000L
#define STGC_DEFAULT 0

struct STATSTG {
  LPOLESTR pwcsName;
  DWORD type;
  ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
};

struct ISequentialStream : IUnknown {
  // A short read can come with a success code, so compare the returned count with the requested
  // size.
  virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG size, ULONG* written) = 0;
};

// Inherits three slots from IUnknown and two from ISequentialStream, which makes Seek the sixth.
// Inserting or reordering methods would break callers built against the old order.
struct IStream : ISequentialStream {
  // The move is signed, so it can go backwards from the current position or the end.
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
  virtual HRESULT Clone(IStream** clone) = 0;
};

struct IPersist : IUnknown {
  virtual HRESULT GetClassID(CLSID* clsid) = 0;
};

struct IPersistStream : IPersist {
  // S_OK means changed and S_FALSE unchanged. Both are success codes, so test for S_OK itself.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, BOOL clear_dirty) = 0;
  virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;
};

struct ISupportErrorInfo : IUnknown {
  virtual HRESULT InterfaceSupportsErrorInfo(REFIID riid) = 0;
};

// The getters hand out BSTRs that the caller frees with SysFreeString.
struct IErrorInfo : IUnknown {
  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* help_file) = 0;
  virtual HRESULT GetHelpContext(DWORD* help_context) = 0;
};

// The writing side of an error object: fill it in, query it for IErrorInfo, then pass that to
// SetErrorInfo.
struct ICreateErrorInfo : IUnknown {
  virtual HRESULT SetGUID(REFGUID guid) = 0;
  virtual HRESULT SetSource(LPOLESTR source) = 0;
  virtual HRESULT SetDescription(LPOLESTR description) = 0;
  virtual HRESULT SetHelpFile(LPOLESTR help_file) = 0;
  virtual HRESULT SetHelpContext(DWORD help_context) = 0;
};

struct CATEGORYINFO {
  CATID catid;
  LCID lcid;
  // A fixed buffer that leaves room for 127 characters and the terminator.
  OLECHAR szDescription[128];
};

struct IEnumGUID : IUnknown {
  // Returns S_FALSE when fewer than count items were left, so the last batch can be partial and
  // fetched tells how many entries are valid.
  virtual HRESULT Next(ULONG count, GUID* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumGUID** clone) = 0;
};
using IEnumCLSID = IEnumGUID;
using IEnumCATID = IEnumGUID;

struct IEnumCATEGORYINFO : IUnknown {
  virtual HRESULT Next(ULONG count, CATEGORYINFO* items, ULONG* fetched) = 0;
  virtual HRESULT Skip(ULONG count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumCATEGORYINFO** clone) = 0;
};

struct ICatRegister : IUnknown {
  virtual HRESULT RegisterCategories(ULONG count, CATEGORYINFO infos[]) = 0;
  virtual HRESULT UnRegisterCategories(ULONG count, CATID catids[]) = 0;
  virtual HRESULT RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID catids[]) = 0;
  virtual HRESULT UnRegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID catids[]) = 0;
  virtual HRESULT RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID catids[]) = 0;
  virtual HRESULT UnRegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID catids[]) = 0;
};

struct ICatInformation : IUnknown {
  virtual HRESULT EnumCategories(LCID lcid, IEnumCATEGORYINFO** result) = 0;
  virtual HRESULT GetCategoryDesc(REFCATID catid, LCID lcid, LPWSTR* description) = 0;
  virtual HRESULT EnumClassesOfCategories(ULONG implemented_count, const CATID implemented[], ULONG required_count,
                                          const CATID required[], IEnumCLSID** result) = 0;
  virtual HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implemented_count, const CATID implemented[],
                                      ULONG required_count, const CATID required[]) = 0;
  virtual HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumCATID** result) = 0;
  virtual HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumCATID** result) = 0;
};

// ---- SAFEARRAY and VARIANT --------------------------------------------------

struct SAFEARRAYBOUND {
  // A count, not an upper bound: lower bound 1 with 3 elements covers indices 1 to 3. The upper
  // bound is lLbound + cElements - 1, so an empty array starting at 0 has upper bound -1.
  ULONG cElements;
  LONG lLbound;
};

struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  // While this is above zero the data must not move; resizing or destroying the array is refused
  // with DISP_E_ARRAYISLOCKED.
  ULONG cLocks;
  PVOID pvData;
  // Stands for cDims entries. An array of several dimensions occupies more memory than
  // sizeof(SAFEARRAY), so copying the struct by value loses bounds.
  SAFEARRAYBOUND rgsabound[1];
};
using LPSAFEARRAY = SAFEARRAY*;

#define FADF_AUTO 0x0001
#define FADF_STATIC 0x0002
#define FADF_EMBEDDED 0x0004
#define FADF_FIXEDSIZE 0x0010
#define FADF_RECORD 0x0020
#define FADF_HAVEIID 0x0040
#define FADF_HAVEVARTYPE 0x0080
#define FADF_BSTR 0x0100
#define FADF_UNKNOWN 0x0200
#define FADF_DISPATCH 0x0400
#define FADF_VARIANT 0x0800

// The underlying type is that of the vt field, so enumerators store there without narrowing.
enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_VOID = 24,
  VT_HRESULT = 25,
  VT_RECORD = 36,
  // Combined with an element type: VT_ARRAY | VT_BSTR is 0x2008, and masking with VT_TYPEMASK
  // gives back 8, VT_BSTR. Comparing vt with VT_ARRAY alone therefore misses real arrays.
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
  VT_TYPEMASK = 0x0FFF,
};

struct VARIANT;
using VARIANTARG = VARIANT;

// A tagged union: vt says which payload member is valid, and reading another one reinterprets its
// bytes. Eight bytes of header and the 16-byte payload make up the 24 bytes asserted at the end.
struct VARIANT {
  union {
    struct {
      VARTYPE vt;
      WORD wReserved1;
      WORD wReserved2;
      WORD wReserved3;
      union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        // Owned by the VARIANT when vt is VT_BSTR: VariantClear frees it, so the string must not
        // be freed separately as well.
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        LONGLONG* pllVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        CY* pcyVal;
        DATE* pdate;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        // Used with VT_BYREF. The storage pointed to belongs to someone else and VariantClear
        // leaves it alone, so it must outlive the VARIANT.
        PVOID byref;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        DECIMAL* pdecVal;
        CHAR* pcVal;
        USHORT* puiVal;
        ULONG* pulVal;
        ULONGLONG* pullVal;
        INT* pintVal;
        UINT* puintVal;
        // Two pointers, the largest payload; this pair makes the inner union 16 bytes.
        struct {
          PVOID pvRecord;
          IRecordInfo* pRecInfo;
        };
      };
    };
    // Covers the whole header, so storing a decimal overwrites vt. Set vt to VT_DECIMAL after
    // assigning decVal, not before.
    DECIMAL decVal;
  };
};
using LPVARIANT = VARIANT*;

#define VARIANT_NOVALUEPROP 0x01
#define VARIANT_ALPHABOOL 0x02
#define VARIANT_NOUSEROVERRIDE 0x04
#define VARIANT_LOCALBOOL 0x10
// VarCmp returns these in its HRESULT. Less-than is 0, the same as S_OK, so a test for S_OK finds
// smaller values and not equal ones.
#define VARCMP_LT 0
#define VARCMP_EQ 1
#define VARCMP_GT 2
#define VARCMP_NULL 3
#define NORM_IGNORECASE 0x00000001

#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
// The primary language takes the low ten bits and the sublanguage the bits above: LANG_ENGLISH
// with SUBLANG_ENGLISH_US is (1 << 10) | 9 = 0x0409.
#define MAKELANGID(p, s) static_cast<LANGID>((static_cast<WORD>(s) << 10) | static_cast<WORD>(p))
#define MAKELCID(lang, sort) static_cast<LCID>((static_cast<DWORD>(sort) << 16) | static_cast<DWORD>(lang))
#define SORT_DEFAULT 0x0
#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_INVARIANT 0x007f
#define LOCALE_NOUSEROVERRIDE 0x80000000

// ---- handles, registry, modules -------------------------------------------

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
// An incomplete tag type of its own makes module and registry handles different pointer types, so
// mixing them up does not compile. HANDLE is void* and gives no such protection.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HANDLE = void*;

// The root keys are reserved handle values, not addresses, and must not be dereferenced. The
// reinterpret_cast also keeps them out of constant expressions such as case labels.
#define HKEY_CLASSES_ROOT reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u))
#define HKEY_CURRENT_USER reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u))
#define HKEY_LOCAL_MACHINE reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_OPTION_NON_VOLATILE 0x00000000L
#define REG_OPTION_VOLATILE 0x00000001L
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2
#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
// Contains KEY_SET_VALUE and KEY_CREATE_SUB_KEY but not KEY_QUERY_VALUE, so reading through the
// same handle needs KEY_READ too. The two masks share a bit; test for the full mask, not for a
// non-zero AND.
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_REMOTE_SERVER 0x10
#define CLSCTX_INPROC (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)
#define CLSCTX_SERVER (CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)

// Zero, so this mode is recognised by the absence of COINIT_APARTMENTTHREADED.
#define COINIT_MULTITHREADED 0x0
#define COINIT_APARTMENTTHREADED 0x2
#define REGCLS_SINGLEUSE 0
#define REGCLS_MULTIPLEUSE 1

// ---- functions (libVarnholtCom.so) -----------------------------------------

TALD_COM_API BSTR SysAllocString(const OLECHAR* text);
// The length is in characters and the text may contain zeros; SysAllocStringByteLen counts bytes
// instead.
TALD_COM_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
TALD_COM_API BSTR SysAllocStringByteLen(const char* bytes, UINT length);
TALD_COM_API INT SysReAllocString(BSTR* target, const OLECHAR* text);
TALD_COM_API INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
TALD_COM_API void SysFreeString(BSTR text);
// Reads the stored length rather than looking for a terminator, so embedded zeros count. Three
// characters give 3 here and 6 from SysStringByteLen.
TALD_COM_API UINT SysStringLen(BSTR text);
TALD_COM_API UINT SysStringByteLen(BSTR text);

// Meant for raw memory: it releases nothing, so using it on a VARIANT that holds a string or an
// interface leaks that content.
TALD_COM_API void VariantInit(VARIANT* value);
TALD_COM_API HRESULT VariantClear(VARIANT* value);
// Clears the target first, so the target must already be a valid VARIANT; garbage in vt would be
// taken for something to free.
TALD_COM_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
TALD_COM_API HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);
TALD_COM_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);
TALD_COM_API HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID lcid, USHORT flags, VARTYPE type);
TALD_COM_API HRESULT VarCmp(VARIANT* left, VARIANT* right, LCID lcid, ULONG flags);
// Returns non-zero for success and 0 for failure, the reverse of what an HRESULT check would
// conclude.
TALD_COM_API INT SystemTimeToVariantTime(SYSTEMTIME* system_time, DOUBLE* variant_time);
TALD_COM_API INT VariantTimeToSystemTime(DOUBLE variant_time, SYSTEMTIME* system_time);

TALD_COM_API SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dims, SAFEARRAYBOUND* bounds);
TALD_COM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lower_bound, ULONG count);
TALD_COM_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
TALD_COM_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** target);
TALD_COM_API UINT SafeArrayGetDim(SAFEARRAY* array);
TALD_COM_API UINT SafeArrayGetElemsize(SAFEARRAY* array);
TALD_COM_API HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
// Dimensions are numbered from 1, not 0.
TALD_COM_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound);
TALD_COM_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound);
// Locks the array as well as returning its data, so a success must be paired with
// SafeArrayUnaccessData on every path, early returns included.
TALD_COM_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
TALD_COM_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
TALD_COM_API HRESULT SafeArrayLock(SAFEARRAY* array);
TALD_COM_API HRESULT SafeArrayUnlock(SAFEARRAY* array);
TALD_COM_API HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value);
TALD_COM_API HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value);
TALD_COM_API HRESULT SafeArrayRedim(SAFEARRAY* array, SAFEARRAYBOUND* bound);

// The common allocator for memory that crosses an interface: one module allocates and another
// frees, which new and delete or malloc and free do not promise.
TALD_COM_API void* CoTaskMemAlloc(SIZE_T size);
TALD_COM_API void* CoTaskMemRealloc(void* memory, SIZE_T size);
TALD_COM_API void CoTaskMemFree(void* memory);

// Takes the current thread's error object and clears it, so a second call finds none. The caller
// owns the returned reference.
TALD_COM_API HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);
TALD_COM_API HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
TALD_COM_API HRESULT CreateErrorInfo(ICreateErrorInfo** info);

TALD_COM_API HRESULT CoInitialize(void* reserved);
// S_FALSE means the thread was already initialised and still needs its own CoUninitialize.
// RPC_E_CHANGED_MODE is a failure and must not be balanced by one.
TALD_COM_API HRESULT CoInitializeEx(void* reserved, DWORD flags);
TALD_COM_API void CoUninitialize();
TALD_COM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);
TALD_COM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* server_info, REFIID riid, void** object);
// The cookie is the only way to withdraw the registration, so keep it for CoRevokeClassObject.
TALD_COM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD flags,
                                           DWORD* cookie);
TALD_COM_API HRESULT CoRevokeClassObject(DWORD cookie);
TALD_COM_API void CoFreeUnusedLibraries();
TALD_COM_API void CoFreeUnusedLibrariesEx(DWORD delay, DWORD reserved);

// The returned string is released with CoTaskMemFree, not SysFreeString.
TALD_COM_API HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progid);
TALD_COM_API HRESULT CLSIDFromProgID(LPCOLESTR progid, CLSID* clsid);
TALD_COM_API HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
TALD_COM_API HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// Capacity is in characters. The braced form has 32 digits, 4 hyphens and 2 braces, so with the
// terminator it needs 39; a smaller buffer gives 0.
TALD_COM_API INT StringFromGUID2(REFGUID guid, LPOLESTR text, INT capacity);

TALD_COM_API LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD reserved, LPWSTR class_name, DWORD options,
                                     REGSAM sam, void* security, PHKEY result, DWORD* disposition);
TALD_COM_API LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM sam, PHKEY result);
TALD_COM_API LSTATUS RegCloseKey(HKEY key);
// The size is in bytes and, for strings, includes the terminator: "abc" as REG_SZ takes (3 + 1) *
// 2 = 8.
TALD_COM_API LSTATUS RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// size is the buffer's capacity on entry and the data's size on return, both in bytes, so set it
// again before reusing the buffer.
TALD_COM_API LSTATUS RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
TALD_COM_API LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR sub_key);
TALD_COM_API LSTATUS RegDeleteValueW(HKEY key, LPCWSTR name);
// Count the index up from 0 until ERROR_NO_MORE_ITEMS. name_size is overwritten with the name's
// length, so restore the capacity before the next call. Deleting keys during the loop shifts the
// indices.
TALD_COM_API LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* name_size, DWORD* reserved,
                                   LPWSTR class_name, DWORD* class_size, FILETIME* last_write);

TALD_COM_API DWORD GetCurrentThreadId();
// Read it directly after the failed call, since other calls may replace the value.
TALD_COM_API DWORD GetLastError();
TALD_COM_API void SetLastError(DWORD code);
TALD_COM_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR file_name, DWORD size);
TALD_COM_API HMODULE GetModuleHandleW(LPCWSTR module_name);
TALD_COM_API HMODULE LoadLibraryW(LPCWSTR file_name);
TALD_COM_API BOOL FreeLibrary(HMODULE module);
TALD_COM_API void* GetProcAddress(HMODULE module, const char* name);
TALD_COM_API BOOL DisableThreadLibraryCalls(HMODULE module);
TALD_COM_API INT LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, INT capacity);
TALD_COM_API LANGID GetUserDefaultUILanguage();
TALD_COM_API LCID GetUserDefaultLCID();
TALD_COM_API LCID GetThreadLocale();

// Linux stand-in for a DLL's entry point and string table: a shared library
// announces itself from a static initialiser, with the address of something
// inside it and its resource strings, and withdraws at unload.
struct TaldResourceString {
  UINT id;
  const OLECHAR* text;
};
// The returned handle is what TaldDetachModule takes at unload. count is the number of table
// entries, not a size in bytes.
TALD_COM_API HMODULE TaldAttachModule(const void* address_inside, const TaldResourceString* strings, size_t count);
TALD_COM_API void TaldDetachModule(HMODULE module);

namespace tald::platform {
// Both types are char16_t here, so these just return their argument; they exist so that the same
// call sites compile on both platforms.
inline const OLECHAR* ole(const char16_t* text) { return text; }
inline OLECHAR* ole(char16_t* text) { return text; }
inline const char16_t* u16(const OLECHAR* text) { return text; }
inline char16_t* u16(OLECHAR* text) { return text; }
}  // namespace tald::platform

#endif  // _WIN32

// Checked on both platforms. Plain long has 64 bits on 64-bit Linux, which is why LONG is declared
// as int32_t there.
static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4 && sizeof(HRESULT) == 4, "32-bit LONG and HRESULT");
static_assert(sizeof(OLECHAR) == 2, "16-bit OLECHAR");
static_assert(sizeof(VARIANT) == 24, "24-byte VARIANT on x64");
static_assert(sizeof(GUID) == 16, "16-byte GUID");
