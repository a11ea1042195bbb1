#pragma once
// The model side: the object factory, the object database and the current
// document.

#include "model/GmObjectDatabase.h"
#include "model/GmObjectFactory.h"
#include "support/GkSingleton.h"

class GmDocument;

class GmModelManager : public GkSingleton<GmModelManager> {
 public:
  GmModelManager();

  GmObjectFactory& GetFactory() { return factory_; }
  GmObjectDatabase& GetDatabase() { return database_; }

  /// The document registers itself when created and clears this when gone.
  void SetDocument(GmDocument* document) { document_ = document; }
  GmDocument* GetDocument() const { return document_; }

  /// Empties the page.
  void ClearModel() { database_.Clear(); }

  /// Deletes what is still discarded, so nothing outlives the program.
  /// Idle time reaches the factory through whoever owns the event loop
  /// (the view manager's window listeners).
  void Stop();

 private:
  GmObjectFactory factory_;
  GmObjectDatabase database_;
  GmDocument* document_ = nullptr;
};
