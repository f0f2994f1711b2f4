/*
 * Changes a graph one point or connection at a time, testing indices and limits before the first
 * write, so a refused edit leaves the store as it was. ApplyEdit hands a described edit to the
 * function for its kind, passing on just the fields that kind needs. Points and connections are
 * known by their position in the store's vectors, so a removal shifts the later ones; an index
 * held by a caller from before may then mean another entry.
 */
#include "graph_edits.h"

#include <algorithm>

namespace kantenfuchs {
namespace {

bool IsConnection(const TGraphStore& store, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < store.Connections.size();
}

}  // namespace

TEditRefusal AddPoint(TGraphStore& store) {
  if (store.Points.size() >= WindowMaxPoints) return TEditRefusal::TooManyPoints;
  TGraphPoint point;
  // Taken before the push, the size is the index the new point will get.
  point.Name = std::to_string(store.Points.size());
  store.Points.push_back(std::move(point));
  return TEditRefusal::None;
}

TEditRefusal RemovePoint(TGraphStore& store, std::int32_t point) {
  if (!IsPointIndex(store, point)) return TEditRefusal::NoSuchPoint;
  // These must go before the renumbering below: afterwards no end equals `point`, so the strict
  // comparisons cover what is left. Removing point 1 drops 0-1 and turns 0-3 into 0-2.
  std::erase_if(store.Connections, [point](const TConnection& c) {
    return c.FromPoint == point || c.ToPoint == point;
  });
  // Ends past the removed point follow it down; unset ends (-1) stay unset.
  for (TConnection& c : store.Connections) {
    if (c.FromPoint > point) --c.FromPoint;
    if (c.ToPoint > point) --c.ToPoint;
  }
  store.Points.erase(store.Points.begin() + point);
  return TEditRefusal::None;
}

TEditRefusal AddConnection(TGraphStore& store, std::int32_t from, std::int32_t to) {
  // Tested before the equal ends, so -1 and -1 give NoSuchPoint, not SameEnds. A second connection
  // between the same two points is accepted.
  if (!IsPointIndex(store, from) || !IsPointIndex(store, to)) return TEditRefusal::NoSuchPoint;
  if (from == to) return TEditRefusal::SameEnds;
  if (store.Connections.size() >= WindowMaxConnections) return TEditRefusal::TooManyConnections;
  TConnection connection;
  connection.Name = std::to_string(store.Connections.size());
  connection.FromPoint = from;
  connection.ToPoint = to;
  connection.Length = 1;
  store.Connections.push_back(std::move(connection));
  return TEditRefusal::None;
}

TEditRefusal RemoveConnection(TGraphStore& store, std::int32_t connection) {
  if (!IsConnection(store, connection)) return TEditRefusal::NoSuchConnection;
  store.Connections.erase(store.Connections.begin() + connection);
  return TEditRefusal::None;
}

TEditRefusal RenamePoint(TGraphStore& store, std::int32_t point, const std::string& name) {
  // SetPointName ignores a bad index silently, so the refusal has to be found here.
  if (!IsPointIndex(store, point)) return TEditRefusal::NoSuchPoint;
  SetPointName(store, point, name);
  return TEditRefusal::None;
}

TEditRefusal SetConnectionLength(TGraphStore& store, std::int32_t connection, std::int32_t length) {
  if (!IsConnection(store, connection)) return TEditRefusal::NoSuchConnection;
  const TConnection& c = store.Connections[static_cast<std::size_t>(connection)];
  // The "SAVE" rule changes nothing for a connection whose ends are equal or unset.
  if (!JoinsTwoPoints(store, c)) return TEditRefusal::OpenEnds;
  // Passing the connection's own ends writes them back unchanged, so only the length differs
  // afterwards.
  UpdateConnection(store, connection, c.FromPoint, c.ToPoint, length);
  return TEditRefusal::None;
}

TEditRefusal ApplyEdit(TGraphStore& store, const TGraphEdit& edit) {
  switch (edit.Kind) {
    case TEditKind::AddPoint:
      return AddPoint(store);
    case TEditKind::RemovePoint:
      return RemovePoint(store, edit.Index);
    case TEditKind::AddConnection:
      return AddConnection(store, edit.Index, edit.Other);
    case TEditKind::RemoveConnection:
      return RemoveConnection(store, edit.Index);
    case TEditKind::RenamePoint:
      return RenamePoint(store, edit.Index, edit.Name);
    case TEditKind::SetLength:
      return SetConnectionLength(store, edit.Index, edit.Length);
  }
  return TEditRefusal::None;
}

std::size_t ConnectionsAt(const TGraphStore& store, std::int32_t point) {
  std::size_t ends = 0;
  for (const TConnection& c : store.Connections) {
    // Both ends are counted separately, so a connection with both ends at `point` adds 2.
    ends += static_cast<std::size_t>(c.FromPoint == point) + (c.ToPoint == point ? 1u : 0u);
  }
  return ends;
}

}  // namespace kantenfuchs
