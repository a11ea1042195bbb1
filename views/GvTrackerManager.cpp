#include "views/GvTrackerManager.h"

#include "views/GvTrackerEventReceiver.h"

void GvTrackerManager::AddReceiver(GvTrackerEventReceiver* receiver) { receivers_.Add(receiver); }

void GvTrackerManager::RemoveReceiver(GvTrackerEventReceiver* receiver) { receivers_.Remove(receiver); }

bool GvTrackerManager::BeginDrag(int, int, UINT, GkSurface*) { return false; }

bool GvTrackerManager::Drag(int, int, UINT, GkSurface*) { return false; }

bool GvTrackerManager::EndDrag(int, int, UINT, GkSurface*) { return false; }

void GvTrackerManager::Draw(GkSurface*) {}
