#include <QtTest>
class TestPqReport : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestPqReport)
#include "tst_pqreport.moc"
