// Streams of our own: the memory stream used for cloning and the document version a stream carries.
#pragma once

#include "varnholt/document_version.h"
#include "varnholt/identity.h"

// A stream that hands out the IStream its bytes live in (for the memory stream: itself).
TALD_IID(IObjectStream, "{CE81E1B2-4F6B-46E7-9292-426553527E91}");
struct IObjectStream : IStream {
  virtual HRESULT STDMETHODCALLTYPE get_Stream(IStream** stream) = 0;
};

// The document version a stream is written for. A stream without it is at taldMorvelVersion111.
TALD_IID(IDocumentVersion, "{6303FC5F-C0C5-4A5E-9A20-3C2261CF21A2}");
struct IDocumentVersion : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE get_DocumentVersion(taldMorvelVersion* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DocumentVersion(taldMorvelVersion version) = 0;
};
