#include "modPublicGridView.h"

#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"

void ClearGrouping(TGroupingTreeView* View)
{
    if (View && View->GroupingModel())
        View->GroupingModel()->ClearGrouping();
}

void ExpandAllGroups(TGroupingTreeView* View)
{
    if (View)
        View->ExpandAllGroups();
}

void CollapseAllGroups(TGroupingTreeView* View)
{
    if (View)
        View->CollapseAllGroups();
}
