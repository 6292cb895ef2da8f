// Grid operations of the programs' windows; each does nothing when given no view.
#pragma once

class TGroupingTreeView;

// Every grouped column visible again, then no grouping.
void ClearGrouping(TGroupingTreeView* View);
void ExpandAllGroups(TGroupingTreeView* View);
void CollapseAllGroups(TGroupingTreeView* View);
