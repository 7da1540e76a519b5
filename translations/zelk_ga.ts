<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga_IE" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Cóipeáil</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>A flag's tooltip: %1 country, %2 currency code, %3 amount</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A flag's tooltip when the amount cannot be converted: %1 country, %2 currency code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ctrl+Down: next currency</source>
        <comment>Tooltip line: the key that chooses the next currency</comment>
        <translation>Ctrl+Síos: an chéad airgeadra eile</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Suas: an t-airgeadra roimhe</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>An Iodáil</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>An Bheilg</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>An Ghearmáin</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>An Spáinn</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>An Fhrainc</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Éire</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Lucsamburg</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>An Ísiltír</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>An Ostair</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>An Phortaingéil</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>An Fhionlainn</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Suim in euro</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Suim san airgeadra náisiúnta</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Bratacha</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Iontráil in euro</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Toradh san airgeadra náisiúnta</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Cód airgeadra</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Toradh in euro</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Teagmháil</translation>
    </message>
    <message>
        <source>Banknotes and coins: %1</source>
        <comment>A flag's tooltip line on exchanging old cash: %1 the status, for notes and coins alike</comment>
        <translation>Nótaí bainc agus boinn: %1</translation>
    </message>
    <message>
        <source>Banknotes: %1</source>
        <comment>A flag's tooltip line: %1 the status of the banknotes</comment>
        <translation>Nótaí bainc: %1</translation>
    </message>
    <message>
        <source>coins: %1</source>
        <comment>Continues the line after the banknotes: %1 the status of the coins</comment>
        <translation>boinn: %1</translation>
    </message>
    <message>
        <source>exchanged without time limit by %1</source>
        <comment>Exchange status: %1 the national central bank's name</comment>
        <translation>malartaítear gan teorainn ama iad ag %1</translation>
    </message>
    <message>
        <source>exchanged until %1 by %2</source>
        <comment>Exchange status: %1 the last day, %2 the national central bank's name</comment>
        <translation>malartaítear iad go dtí %1 ag %2</translation>
    </message>
    <message>
        <source>exchange ended on %1</source>
        <comment>Exchange status: %1 the last day, which has passed</comment>
        <translation>tháinig deireadh leis an malartú ar %1</translation>
    </message>
    <message>
        <source>not for cash obtained in trade after %1</source>
        <comment>Ends the exchange line: %1 the day after which cash obtained in trade is refused</comment>
        <translation>ní airgead tirim a fuarthas sa trádáil tar éis %1</translation>
    </message>
    <message>
        <source>%1 January %2</source>
        <comment>A date: %1 the day, %2 the year (January)</comment>
        <translation>%1 Eanáir %2</translation>
    </message>
    <message>
        <source>%1 February %2</source>
        <comment>A date: %1 the day, %2 the year (February)</comment>
        <translation>%1 Feabhra %2</translation>
    </message>
    <message>
        <source>%1 March %2</source>
        <comment>A date: %1 the day, %2 the year (March)</comment>
        <translation>%1 Márta %2</translation>
    </message>
    <message>
        <source>%1 April %2</source>
        <comment>A date: %1 the day, %2 the year (April)</comment>
        <translation>%1 Aibreán %2</translation>
    </message>
    <message>
        <source>%1 May %2</source>
        <comment>A date: %1 the day, %2 the year (May)</comment>
        <translation>%1 Bealtaine %2</translation>
    </message>
    <message>
        <source>%1 June %2</source>
        <comment>A date: %1 the day, %2 the year (June)</comment>
        <translation>%1 Meitheamh %2</translation>
    </message>
    <message>
        <source>%1 July %2</source>
        <comment>A date: %1 the day, %2 the year (July)</comment>
        <translation>%1 Iúil %2</translation>
    </message>
    <message>
        <source>%1 August %2</source>
        <comment>A date: %1 the day, %2 the year (August)</comment>
        <translation>%1 Lúnasa %2</translation>
    </message>
    <message>
        <source>%1 September %2</source>
        <comment>A date: %1 the day, %2 the year (September)</comment>
        <translation>%1 Meán Fómhair %2</translation>
    </message>
    <message>
        <source>%1 October %2</source>
        <comment>A date: %1 the day, %2 the year (October)</comment>
        <translation>%1 Deireadh Fómhair %2</translation>
    </message>
    <message>
        <source>%1 November %2</source>
        <comment>A date: %1 the day, %2 the year (November)</comment>
        <translation>%1 Samhain %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <comment>A date: %1 the day, %2 the year (December)</comment>
        <translation>%1 Nollaig %2</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 de réir an rialacháin: ráta %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 de réir an rialacháin (difriúil): ráta %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>slánaithe go dtí an cent</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>slánaithe go dtí an céadú</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>slánaithe go dtí an lira iomlán</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>slánaithe go dtí an peseta iomlán</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>slánaithe go dtí an escudo iomlán</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>slánaithe go dtí an franc iomlán</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <comment>The web page's control that moves the converter into a window that stays on top</comment>
        <translation>Coinnigh ar barr</translation>
    </message>
    <message>
        <source>Keep the converter on top of other windows</source>
        <comment>The tooltip of that control</comment>
        <translation>Coinnigh an tiontaire os cionn na bhfuinneog eile</translation>
    </message>
    <message>
        <source>Back into the page</source>
        <comment>The same control while the converter is in its window on top: its name</comment>
        <translation>Ar ais sa leathanach</translation>
    </message>
    <message>
        <source>Put the converter back into the page</source>
        <comment>Its tooltip then</comment>
        <translation>Cuir an tiontaire ar ais sa leathanach</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>G&amp;reamaigh</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh Uile</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Scrios</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Roghnaigh &amp;Uile</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Brúigh</translation>
    </message>
</context>
</TS>
