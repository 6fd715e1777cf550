// Schema value objects: sequences, keys, rules, domains, subtypes, memberships and the rest.
#pragma once

#include "varnholt/identity.h"

// A database sequence and the rule that draws from it.
TALD_INTERFACE(IGPSequence, "{A7E9A4F8-A7E6-4E57-B484-43516860BE90}") : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_RuleName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RuleName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_StartValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_StartValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_CurrentValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentValue(LONG* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IncrementValue(LONG value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IncrementValue(LONG* value) = 0;
};
