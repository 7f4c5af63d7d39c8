<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>UnbalanceTable</name>
<message><source>不平衡数据列表</source><translation>Unbalance Data List</translation></message>
<message><source>角度</source><translation>Angle</translation></message>
<message><source>正在打开不平衡数据列表,请稍后......</source><translation>Is opening Unbalance list of data, please wait later ......</translation></message>
<message><source>不平衡 | 数据列表</source><translation>Unbalance | Data List</translation></message>
<message><source>事件发生时间</source><translation>Date and Time</translation></message>
<message><source>通道</source><translation>Channel</translation></message>
<message><source>Max.U基波(V)</source><translation>Max.V-Fund(V)</translation></message>
<message><source>Avg.U基波(V)</source><translation>Avg.V-Fund(V)</translation></message>
<message><source>Min.U基波(V)</source><translation>Min.V-Fund(V)</translation></message>
<message><source>Max.I基波(A)</source><translation>Max.I-Fund(A)</translation></message>
<message><source>Avg.I基波(A)</source><translation>Avg.I-Fund(A)</translation></message>
<message><source>Min.I基波(A)</source><translation>Min.I-Fund(A)</translation></message>
<message><source>Max.U正序(V)</source><translation>Max.V-Positive(V)</translation></message>
<message><source>Avg.U正序(V)</source><translation>Avg.V-Positive(V)</translation></message>
<message><source>Min.U正序(V)</source><translation>Min.V-Positive(V)</translation></message>
<message><source>Max.U负序(V)</source><translation>Max.V-Negative(V)</translation></message>
<message><source>Avg.U负序(V)</source><translation>Avg.V-Negative(V)</translation></message>
<message><source>Min.U负序(V)</source><translation>Min.V-Negative(V)</translation></message>
<message><source>Max.U零序(V)</source><translation>Max.V-Zero(V)</translation></message>
<message><source>Avg.U零序(V)</source><translation>Avg.V-Zero(V)</translation></message>
<message><source>Min.U零序(V)</source><translation>Min.V-Zero(V)</translation></message>
<message><source>Max.εU负序(%)</source><translation>Max.εV-Negative(%)</translation></message>
<message><source>Avg.εU负序(%)</source><translation>Avg.εV-Negative(%)</translation></message>
<message><source>Min.εU负序(%)</source><translation>Min.εV-Negative(%)</translation></message>
<message><source>Max.εU零序(%)</source><translation>Max.εV-Zero(%)</translation></message>
<message><source>Avg.εU零序(%)</source><translation>Avg.εV-Zero(%)</translation></message>
<message><source>Min.εU零序(%)</source><translation>Min.εV-Zero(%)</translation></message>
<message><source>Max.I正序(A)</source><translation>Max.I-Positive(A)</translation></message>
<message><source>Avg.I正序(A)</source><translation>Avg.I-Positive(A)</translation></message>
<message><source>Min.I正序(A)</source><translation>Min.I-Positive(A)</translation></message>
<message><source>Max.I负序(A)</source><translation>Max.I-Negative(A)</translation></message>
<message><source>Avg.I负序(A)</source><translation>Avg.I-Negative(A)</translation></message>
<message><source>Min.I负序(A)</source><translation>Min.I-Negative(A)</translation></message>
<message><source>Max.I零序(A)</source><translation>Max.I-Zero(A)</translation></message>
<message><source>Avg.I零序(A)</source><translation>Avg.I-Zero(A)</translation></message>
<message><source>Min.I零序(A)</source><translation>Min.I-Zero(A)</translation></message>
<message><source>Max.εI负序(%)</source><translation>Max.εI-Negative(%)</translation></message>
<message><source>Avg.εI负序(%)</source><translation>Avg.εI-Negative(%)</translation></message>
<message><source>Min.εI负序(%)</source><translation>Min.εI-Negative(%)</translation></message>
<message><source>Max.εI零序(%)</source><translation>Max.εI-Zero(%)</translation></message>
<message><source>Avg.εI零序(%)</source><translation>Avg.εI-Zero(%)</translation></message>
<message><source>Min.εI零序(%)</source><translation>Min.εI-Zero(%)</translation></message>
</context>
<context><name>UnbalanceDisplayOptionsDialog</name>
<message><source>显示选择</source><translation>Display Option</translation></message>
<message><source>U (V)</source><translation>U (V)</translation></message>
<message><source>I (A)</source><translation>I (A)</translation></message>
<message><source>P (W)</source><translation>P (W)</translation></message>
<message><source>Q (Var)</source><translation>Q (Var)</translation></message>
<message><source>Φ U</source><translation>Φ U</translation></message>
<message><source>Φ I</source><translation>Φ I</translation></message>
<message><source>COSΦ</source><translation>COSΦ</translation></message>
<message><source>Hz</source><translation>Hz</translation></message>
<message><source>Σ P (W)</source><translation>Σ P (W)</translation></message>
<message><source>Σ Q (Var)</source><translation>Σ Q (Var)</translation></message>
<message><source>U 基波 (V)</source><translation>V-Fund (V)</translation></message>
<message><source>I 基波 (A)</source><translation>I-Fund (A)</translation></message>
<message><source>U 不平衡</source><translation>V Unbalance</translation></message>
<message><source>I 不平衡</source><translation>A Unbalance</translation></message>
<message><source>U 不平衡度</source><translation>V Unbalance ε</translation></message>
<message><source>I 不平衡度</source><translation>A Unbalance ε</translation></message>
<message><source>A</source><translation>A</translation></message>
<message><source>B</source><translation>B</translation></message>
<message><source>C</source><translation>C</translation></message>
<message><source>N</source><translation>N</translation></message>
<message><source>正序</source><translation>Positive</translation></message>
<message><source>负序</source><translation>Negative</translation></message>
<message><source>零序</source><translation>Zero</translation></message>
<message><source>最大值</source><translation>Max</translation></message>
<message><source>平均值</source><translation>Avg</translation></message>
<message><source>最小值</source><translation>Min</translation></message>
<message><source>确定</source><translation>OK</translation></message>
</context>
<context><name>UnbalanceTrends</name>
<message><source>不平衡趋势图</source><translation>Unbalance Trends</translation></message>
<message><source>A Vrms(V)</source><translation>A Vrms(V)</translation></message>
<message><source>B Vrms(V)</source><translation>B Vrms(V)</translation></message>
<message><source>C Vrms(V)</source><translation>C Vrms(V)</translation></message>
<message><source>N Vrms(V)</source><translation>N Vrms(V)</translation></message>
<message><source>Hz</source><translation>Hz</translation></message>
<message><source>COSΦ</source><translation>COSΦ</translation></message>
<message><source>A Arms(A)</source><translation>A Arms(A)</translation></message>
<message><source>B Arms(A)</source><translation>B Arms(A)</translation></message>
<message><source>C Arms(A)</source><translation>C Arms(A)</translation></message>
<message><source>N Arms(A)</source><translation>N Arms(A)</translation></message>
<message><source>A P(W)</source><translation>A P(W)</translation></message>
<message><source>B P(W)</source><translation>B P(W)</translation></message>
<message><source>C P(W)</source><translation>C P(W)</translation></message>
<message><source>Σ P(W)</source><translation>Σ P(W)</translation></message>
<message><source>A Q(Var)</source><translation>A Q(Var)</translation></message>
<message><source>B Q(Var)</source><translation>B Q(Var)</translation></message>
<message><source>C Q(Var)</source><translation>C Q(Var)</translation></message>
<message><source>Σ Q(Var)</source><translation>Σ Q(Var)</translation></message>
<message><source>A Φ U(°)</source><translation>A Φ U(°)</translation></message>
<message><source>B Φ U(°)</source><translation>B Φ U(°)</translation></message>
<message><source>C Φ U(°)</source><translation>C Φ U(°)</translation></message>
<message><source>A Φ I(°)</source><translation>A Φ I(°)</translation></message>
<message><source>B Φ I(°)</source><translation>B Φ I(°)</translation></message>
<message><source>C Φ I(°)</source><translation>C Φ I(°)</translation></message>
<message><source>A U 基波 (V)</source><translation>A V-Fand (V)</translation></message>
<message><source>B U 基波 (V)</source><translation>B V-Fand (V)</translation></message>
<message><source>C U 基波 (V)</source><translation>C V-Fand (V)</translation></message>
<message><source>N U 基波 (V)</source><translation>N V-Fand (V)</translation></message>
<message><source>A I 基波 (A)</source><translation>A I-Fand (A)</translation></message>
<message><source>B I 基波 (A)</source><translation>B I-Fand (A)</translation></message>
<message><source>C I 基波 (A)</source><translation>C I-Fand (A)</translation></message>
<message><source>N I 基波 (A)</source><translation>N I-Fand (A)</translation></message>
<message><source>U 正序 (V)</source><translation>V-Positive (V)</translation></message>
<message><source>U 负序 (V)</source><translation>V-Negative (V)</translation></message>
<message><source>U 零序 (V)</source><translation>V-Zero (V)</translation></message>
<message><source>εU 负序 (%)</source><translation>εV-Negative (%)</translation></message>
<message><source>εU 零序 (%)</source><translation>εV-Zero (%)</translation></message>
<message><source>I 正序 (A)</source><translation>I-Positive (A)</translation></message>
<message><source>I 负序 (A)</source><translation>I-Negative (A)</translation></message>
<message><source>I 零序 (A)</source><translation>I-Zero (A)</translation></message>
<message><source>εI 负序 (%)</source><translation>εI-Negative (%)</translation></message>
<message><source>εI 零序 (%)</source><translation>εI-Zero (%)</translation></message>
<message><source>Max</source><translation>Max</translation></message>
<message><source>Min</source><translation>Min</translation></message>
<message><source>Avg</source><translation>Avg</translation></message>
<message><source>0.0000</source><translation>0.0000</translation></message>
<message><source>Ua基波(V)</source><translation>Ua Base wave(V)</translation></message>
<message><source>Ub基波(V)</source><translation>Ub Base wave(V)</translation></message>
<message><source>Uc基波(V)</source><translation>Uc Base wave(V)</translation></message>
<message><source>Un基波(V)</source><translation>Un Base wave(V)</translation></message>
<message><source>Ia基波(A)</source><translation>Ia Base wave(A)</translation></message>
<message><source>Ib基波(A)</source><translation>Ib Base wave(A)</translation></message>
<message><source>Ic基波(A)</source><translation>Ic Base wave(A)</translation></message>
<message><source>In基波(A)</source><translation>In Base wave(A)</translation></message>
<message><source>电压正序不平衡</source><translation>V positive</translation></message>
<message><source>电压负序不平衡</source><translation>V negative</translation></message>
<message><source>电压零序不平衡</source><translation>V zero</translation></message>
<message><source>电压负序不平衡度</source><translation>V negative unbalance</translation></message>
<message><source>电压零序不平衡度</source><translation>V zero unbalance</translation></message>
<message><source>电流正序不平衡</source><translation>A positive</translation></message>
<message><source>电流负序不平衡</source><translation>A negative</translation></message>
<message><source>电流零序不平衡</source><translation>A zero</translation></message>
<message><source>电流负序不平衡度</source><translation>A negative unbalance</translation></message>
<message><source>电流零序不平衡度</source><translation>A zero unbalance</translation></message>
<message><source>正在打开不平衡趋势图,请稍后......</source><translation>Is opening Unbalance data trends chart, please wait ......</translation></message>
</context>
</TS>
