// The grid pieces over a small table: grouping at several levels, clearing, hidden columns,
// the expanded state across rebuilds, the group-by box's drop places, the dataset model.
#include "TDataSetModel.h"
#include "TGroupByBox.h"
#include "TGroupingHeaderView.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "TestApplication.h"
#include "modPublicGridView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QStyleOptionHeader>

#include <memory>

namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("kxgrid_tests"));

enum { Name, Dept, Group2, Admin };

// name, department, group 2, administrator; a null department where the text is null.
std::unique_ptr<QStandardItemModel> Table()
{
    struct R {
        const char* Name;
        const char* Dept;
        const char* Group2;
        bool Admin;
    };
    const R Rows[] = {
        {"Luis", "Ventas", "Norte", false}, {"ana", "ventas", "Sur", true}, {"Berta", "Almacén", "Norte", false},
        {"Carla", nullptr, "Sur", false},   {"Dora", "Ventas", "Norte", true}, {"Eva", "", "Sur", false},
    };
    auto M = std::make_unique<QStandardItemModel>(0, 4);
    M->setHorizontalHeaderLabels({"Nombre", "Grupo 1", "Grupo 2", "Administrador"});
    for (const R& Row : Rows) {
        QList<QStandardItem*> Items;
        for (const QVariant& V : {QVariant(QString::fromUtf8(Row.Name)),
                                  Row.Dept ? QVariant(QString::fromUtf8(Row.Dept)) : QVariant(),
                                  QVariant(QString::fromUtf8(Row.Group2)), QVariant(Row.Admin)}) {
            auto* Item = new QStandardItem;
            Item->setData(V, Qt::EditRole);
            Items.append(Item);
        }
        M->appendRow(Items);
    }
    return M;
}

QString Cell(const QAbstractItemModel& M, const QModelIndex& I, int Column = Name)
{
    return M.index(I.row(), Column, I.parent()).data().toString();
}

// The tree as text: group rows as their caption, leaves as their name, one level deeper per indent.
QStringList Outline(const QAbstractItemModel& M, const QModelIndex& Parent = {}, int Depth = 0)
{
    QStringList Out;
    for (int R = 0; R < M.rowCount(Parent); ++R) {
        const QModelIndex I = M.index(R, 0, Parent);
        Out << QString(Depth * 2, ' ') + Cell(M, I);
        Out << Outline(M, I, Depth + 1);
    }
    return Out;
}

struct Grouping : ::testing::Test {
    void SetUp() override
    {
        Proxy.setSourceModel(Source.get());
        Proxy.sort(Name);
    }
    std::unique_ptr<QStandardItemModel> Source = Table();
    TGroupingProxyModel Proxy;
};

TEST_F(Grouping, TwoLevelsNestGroupsSortedWithCountsAndMapBothWays)
{
    Proxy.GroupBy(Dept);
    Proxy.GroupBy(Group2);
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Dept, Group2}));
    // Null first, then the empty text, then the texts without regard to case ("ana" joins "Ventas").
    EXPECT_EQ(Outline(Proxy), QStringList({
                                  "Grupo 1 : ", "  Grupo 2 : Sur", "    Carla",
                                  "Grupo 1 : ", "  Grupo 2 : Sur", "    Eva",
                                  "Grupo 1 : Almacén", "  Grupo 2 : Norte", "    Berta",
                                  "Grupo 1 : Ventas", "  Grupo 2 : Norte", "    Dora", "    Luis",
                                  "  Grupo 2 : Sur", "    ana",
                              }));
    const QModelIndex Ventas = Proxy.index(3, 0);
    EXPECT_TRUE(Proxy.IsGroupRow(Ventas));
    EXPECT_EQ(Ventas.data(TGroupingProxyModel::GroupCountRole).toInt(), 3);
    EXPECT_EQ(Ventas.data(TGroupingProxyModel::GroupLevelRole).toInt(), 0);
    EXPECT_FALSE(Proxy.mapToSource(Ventas).isValid());

    for (int R = 0; R < Source->rowCount(); ++R) {
        const QModelIndex S = Source->index(R, Group2);
        const QModelIndex P = Proxy.mapFromSource(S);
        ASSERT_TRUE(P.isValid());
        EXPECT_FALSE(Proxy.IsGroupRow(P));
        EXPECT_EQ(Proxy.mapToSource(P), S);
        EXPECT_EQ(P.data(), S.data());
        EXPECT_EQ(P.parent().parent().parent(), QModelIndex());  // two group levels above each row
    }
}

TEST_F(Grouping, GroupedColumnsHideAndComeBack)
{
    std::vector<std::pair<int, bool>> Signals;
    QObject::connect(&Proxy, &TGroupingProxyModel::columnVisibilityChanged,
                     [&](int C, bool H) { Signals.emplace_back(C, H); });
    Proxy.SetColumnHidden(Admin, true);  // hidden by hand, not grouped
    Proxy.GroupBy(Dept);
    Proxy.GroupBy(Group2, 0);
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Group2, Dept}));
    EXPECT_TRUE(Proxy.IsColumnHidden(Dept));
    EXPECT_TRUE(Proxy.IsColumnHidden(Group2));

    Proxy.GroupBy(Dept, 0);  // moving a level keeps one entry per column
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Dept, Group2}));

    Proxy.Ungroup(Group2);
    EXPECT_FALSE(Proxy.IsColumnHidden(Group2));
    EXPECT_TRUE(Proxy.IsColumnHidden(Dept));

    Proxy.ClearGrouping();
    EXPECT_TRUE(Proxy.GroupColumns().isEmpty());
    EXPECT_FALSE(Proxy.IsColumnHidden(Dept));
    EXPECT_TRUE(Proxy.IsColumnHidden(Admin));  // only grouped columns come back
    EXPECT_EQ(Outline(Proxy), QStringList({"ana", "Berta", "Carla", "Dora", "Eva", "Luis"}));
    const std::vector<std::pair<int, bool>> Expected = {{Admin, true}, {Dept, true}, {Group2, true}, {Group2, false}, {Dept, false}};
    EXPECT_EQ(Signals, Expected);
}

TEST_F(Grouping, ExpandedGroupsStayExpandedAcrossReloadSortAndRegrouping)
{
    Proxy.GroupBy(Dept);
    Proxy.GroupBy(Group2);
    TGroupingTreeView View;
    View.SetGroupingModel(&Proxy);
    auto Find = [&](const QString& Caption, const QModelIndex& Parent = {}) {
        for (int R = 0; R < Proxy.rowCount(Parent); ++R)
            if (Proxy.index(R, 0, Parent).data().toString().compare(Caption, Qt::CaseInsensitive) == 0)
                return Proxy.index(R, 0, Parent);
        ADD_FAILURE() << "no group " << Caption.toStdString();
        return QModelIndex();
    };
    View.expand(Find("Grupo 1 : Ventas"));
    View.expand(Find("Grupo 2 : Sur", Find("Grupo 1 : Ventas")));
    View.expand(Find("Grupo 1 : Almacén"));
    View.collapse(Find("Grupo 1 : Almacén"));

    auto State = [&] {
        QStringList Open;
        for (const QModelIndex& G : Proxy.GroupRows())
            if (View.isExpanded(G)) {
                EXPECT_TRUE(Proxy.IsExpanded(G));
                Open << (G.parent().isValid() ? G.parent().data().toString() + " / " : QString()) + G.data().toString();
            }
        // A group's caption shows its first row's value, which the sort order picks.
        return Open.join('|').toLower().split('|', Qt::SkipEmptyParts);
    };
    const QStringList Expected = {"grupo 1 : ventas", "grupo 1 : ventas / grupo 2 : sur"};
    EXPECT_EQ(State(), Expected);

    // A reload of the source (new row in an expanded group), another sort order, a rebuild of the levels.
    Source->appendRow({new QStandardItem("Zoe"), new QStandardItem("VENTAS"), new QStandardItem("Sur"), new QStandardItem});
    EXPECT_EQ(State(), Expected);
    Proxy.sort(Name, Qt::DescendingOrder);
    EXPECT_EQ(State(), Expected);
    EXPECT_EQ(Cell(Proxy, Proxy.index(0, 0, Find("Grupo 2 : Sur", Find("Grupo 1 : Ventas")))), "Zoe");
    Proxy.Ungroup(Group2);
    EXPECT_EQ(State(), QStringList({"grupo 1 : ventas"}));
    Proxy.GroupBy(Group2);
    EXPECT_EQ(State(), Expected);

    CollapseAllGroups(&View);
    EXPECT_TRUE(State().isEmpty());
    ExpandAllGroups(&View);
    EXPECT_EQ(State().size(), Proxy.GroupRows().size());
    ClearGrouping(&View);
    EXPECT_FALSE(View.isColumnHidden(Dept));
    EXPECT_FALSE(View.isColumnHidden(Group2));
    ClearGrouping(nullptr);  // no view: nothing
    ExpandAllGroups(nullptr);
    CollapseAllGroups(nullptr);
}

TEST_F(Grouping, ViewKeepsTheFocusedRecordThroughRegroupingAndHidesGroupedColumns)
{
    TGroupingTreeView View;
    View.SetGroupingModel(&Proxy);
    View.resize(400, 300);
    EXPECT_EQ(View.header()->sortIndicatorSection(), Name);
    EXPECT_EQ(View.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    View.header()->setSortIndicator(Dept, Qt::DescendingOrder);  // a click on a header sorts by it
    EXPECT_EQ(Proxy.SortColumn(), Dept);
    EXPECT_EQ(Proxy.SortOrder(), Qt::DescendingOrder);
    View.header()->setSortIndicator(Name, Qt::AscendingOrder);
    EXPECT_EQ(Outline(Proxy).first(), "ana");
    View.SelectSourceRow(4);  // Dora
    EXPECT_EQ(View.CurrentSourceRow(), 4);
    EXPECT_FALSE(View.IndicatorRect().isEmpty());

    Proxy.GroupBy(Dept);
    EXPECT_TRUE(View.isColumnHidden(Dept));
    // Dora's group is closed: its group row takes the focus.
    EXPECT_EQ(View.CurrentSourceRow(), -1);
    EXPECT_EQ(View.currentIndex().data().toString(), "Grupo 1 : ventas");  // its first row, ana, names it
    View.SelectSourceRow(4);
    EXPECT_EQ(View.CurrentSourceRow(), 4);
    EXPECT_TRUE(View.isExpanded(View.currentIndex().parent()));
}

// The caption a section is painted with.
struct CaptionProbe : TGroupingHeaderView {
    QString Caption(int Logical) const
    {
        QStyleOptionHeader Option;
        initStyleOption(&Option);
        initStyleOptionForIndex(&Option, Logical);
        return Option.text;
    }
};

TEST_F(Grouping, ACaptionWiderThanItsSectionEndsInAnEllipsis)
{
    CaptionProbe Probe;
    Probe.setModel(&Proxy);
    Probe.resize(500, 24);
    Probe.resizeSection(Admin, 40);
    Probe.resizeSection(Name, 200);
    EXPECT_EQ(Probe.Caption(Name), "Nombre");
    const QString Narrow = Probe.Caption(Admin);
    EXPECT_TRUE(Narrow.endsWith(QChar(0x2026))) << Narrow.toStdString();
    EXPECT_TRUE(QStringLiteral("Administrador").startsWith(Narrow.chopped(1))) << Narrow.toStdString();
}

TEST_F(Grouping, BoxDropsGroupAtThePlaceOfTheDrop)
{
    TGroupByBox Box;
    Box.SetModel(&Proxy);
    Box.resize(600, Box.sizeHint().height());
    Box.DropColumn(Dept, 0);
    Box.DropColumn(Group2, 1000);
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Dept, Group2}));
    const QList<QRect> Items = Box.ItemRects();
    ASSERT_EQ(Items.size(), 2);
    EXPECT_LT(Items[0].right(), Items[1].left());
    Box.DropColumn(Admin, Items[0].center().x() + 1);  // between the two
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Dept, Admin, Group2}));
    Box.DropColumn(Dept, 1000);  // an item moved to the end
    EXPECT_EQ(Proxy.GroupColumns(), QList<int>({Admin, Group2, Dept}));
}

TEST(DataSetModel, ShowsTheDatasetInPlaceAndMovesItsCursor)
{
    ado::DataSet Ds;
    ado::ResultSet Rs;
    for (const auto& [Field, Type] : {std::pair{"Id_User", ado::FieldType::Integer}, {"UserName", ado::FieldType::Text},
                                      {"Administrator", ado::FieldType::Boolean}}) {
        ado::FieldDef F;
        F.name = Field;
        F.type = Type;
        Rs.fields.append(F);
    }
    Rs.rows = {{1, QString("Ana"), true}, {2, QVariant(), false}, {3, QString("Luis"), QVariant()}};
    Ds.setResult(Rs);
    TDataSetModel M;
    M.SetColumns({{"username", "Nombre", Qt::AlignLeft, Qt::AlignCenter, {}},
                  {"Administrator", "Administrador", Qt::AlignCenter, Qt::AlignLeft,
                   [](const QVariant& V) { return V.toBool() ? QString("Sí") : QString("No"); }},
                  {"Missing", "Nada", Qt::AlignLeft, Qt::AlignLeft, {}}});
    EXPECT_EQ(M.rowCount(), 0);  // no dataset yet
    M.SetDataSet(&Ds);
    ASSERT_EQ(M.rowCount(), 3);
    EXPECT_EQ(M.headerData(0, Qt::Horizontal).toString(), "Nombre");
    EXPECT_EQ(M.index(0, 0).data().toString(), "Ana");
    EXPECT_TRUE(M.index(1, 0).data(Qt::EditRole).isNull());
    EXPECT_EQ(M.index(0, 1).data().toString(), "Sí");
    EXPECT_EQ(M.index(2, 1).data().toString(), "No");
    EXPECT_EQ(M.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_FALSE(M.index(0, 2).data().isValid());

    Ds.close();  // changed under the model before Refresh: nothing read past the rows
    EXPECT_FALSE(M.index(2, 0).data().isValid());
    M.Refresh();
    EXPECT_EQ(M.rowCount(), 0);

    Ds.setResult(Rs);
    M.Refresh();
    MoveToRecord(Ds, 2);
    EXPECT_EQ(Ds.asString("UserName"), "Luis");
    MoveToRecord(Ds, 0);
    EXPECT_EQ(Ds.asString("UserName"), "Ana");
    MoveToRecord(Ds, 7);
    EXPECT_EQ(Ds.recNo(), 0);
    Ds.edit();  // a pending edit is never posted by a move
    Ds.setValue("UserName", "Ann");
    MoveToRecord(Ds, 1);
    EXPECT_EQ(Ds.state(), ado::DataSetState::Edit);
    Ds.cancel();
}

}  // namespace
