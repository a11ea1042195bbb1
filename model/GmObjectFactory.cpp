/*
 * Creates page objects by kind number from a registry of creators, clones objects by writing them
 * to a memory archive and reading them into a fresh object, and defers deletion: a discarded
 * object is flagged and releases its resources at once, but is deleted only by OnIdle, which the
 * destructor also runs.
 */
#include "model/GmObjectFactory.h"

#include <memory>

#include "model/GmGroup.h"
#include "model/GmObject.h"
#include "platform/GkArchive.h"

std::map<int, GmObjectFactory::Creator>& GmObjectFactory::Kinds() {
  // A function-local static is built on first use, so kinds registered during other units' static
  // initialisation find the map ready.
  static std::map<int, Creator> kinds;
  return kinds;
}

void GmObjectFactory::RegisterKind(int kind, const GkClassInfo& cls) {
  GkClassRegistry::Register(cls);
  // The creator keeps a reference to cls, which must outlive the registry; a made object that is
  // no GmObject is deleted by the unique_ptr and null returned.
  Kinds()[kind] = [&cls]() -> GmObject* {
    std::unique_ptr<GkObject> made(cls.create != nullptr ? cls.create() : nullptr);
    auto* object = dynamic_cast<GmObject*>(made.get());
    if (object != nullptr) made.release();
    return object;
  };
}

GmObjectFactory::~GmObjectFactory() { OnIdle(); }

GmObject* GmObjectFactory::CreateObject(int kind) const {
  const auto it = Kinds().find(kind);
  return it == Kinds().end() || it->second == nullptr ? nullptr : it->second();
}

GmGroup* GmObjectFactory::CreateGroup(int) const { return new GmGroup; }

GmObject* GmObjectFactory::CloneBySerialization(GmObject* object) const {
  if (object == nullptr) return nullptr;
  // Groups are made as plain groups whatever their kind; other objects by kind, null when the kind
  // has no creator.
  std::unique_ptr<GmObject> copy(object->GetCategory() == kGroupCategory ? CreateGroup(0)
                                                                         : CreateObject(object->GetKind()));
  if (!copy) return nullptr;
  try {
    GkMemoryStream stream;
    {
      GkArchive out(stream, GkArchive::kStoring);
      object->Serialize(out);
    }
    // The storing archive ends with its scope before the stream is rewound and read back.
    stream.Rewind();
    GkArchive in(stream, GkArchive::kLoading);
    copy->Serialize(in);
  } catch (const GkArchiveException&) {
    // Whatever members a group copy already holds go to the discard set
    // with it: destroying a group deletes none of them.
    if (GmGroup* group = GmGroup::Of(copy.get())) group->RemoveAll();
    return nullptr;
  }
  // Reading only assigns, so the bounds are recomputed here.
  copy->RecalcBounds();
  return copy.release();
}

void GmObjectFactory::Discard(GmObject* object) {
  // The flag makes a second discard do nothing, so no object is deleted twice.
  if (object == nullptr || object->placement_.discarded) return;
  object->placement_.discarded = true;
  discarded_.push_back(object);
  object->ReleaseResources();
}

bool GmObjectFactory::IsDiscarded(const GmObject* object) const { return object != nullptr && object->placement_.discarded; }

void GmObjectFactory::OnIdle() {
  // Swap first: deleting an object may discard further objects.
  while (!discarded_.empty()) {
    std::vector<GmObject*> doomed;
    doomed.swap(discarded_);
    for (GmObject* object : doomed) delete object;
  }
}
