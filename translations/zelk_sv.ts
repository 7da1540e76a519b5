<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Kopiera</translation>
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
        <translation>Ctrl+Nedåtpil: nästa valuta</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Uppåtpil: föregående valuta</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Österrike</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Belopp i euro</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Belopp i nationell valuta</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Flaggor</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Inmatning i euro</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Resultat i nationell valuta</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Valutakod</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Resultat i euro</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Banknotes and coins: %1</source>
        <comment>A flag's tooltip line on exchanging old cash: %1 the status, for notes and coins alike</comment>
        <translation>Sedlar och mynt: %1</translation>
    </message>
    <message>
        <source>Banknotes: %1</source>
        <comment>A flag's tooltip line: %1 the status of the banknotes</comment>
        <translation>Sedlar: %1</translation>
    </message>
    <message>
        <source>coins: %1</source>
        <comment>Continues the line after the banknotes: %1 the status of the coins</comment>
        <translation>mynt: %1</translation>
    </message>
    <message>
        <source>exchanged without time limit by %1</source>
        <comment>Exchange status: %1 the national central bank's name</comment>
        <translation>växlas utan tidsgräns av %1</translation>
    </message>
    <message>
        <source>exchanged until %1 by %2</source>
        <comment>Exchange status: %1 the last day, %2 the national central bank's name</comment>
        <translation>växlas till och med %1 av %2</translation>
    </message>
    <message>
        <source>exchange ended on %1</source>
        <comment>Exchange status: %1 the last day, which has passed</comment>
        <translation>växlingen upphörde %1</translation>
    </message>
    <message>
        <source>not for cash obtained in trade after %1</source>
        <comment>Ends the exchange line: %1 the day after which cash obtained in trade is refused</comment>
        <translation>inte kontanter som erhållits i handeln efter %1</translation>
    </message>
    <message>
        <source>%1 January %2</source>
        <comment>A date: %1 the day, %2 the year (January)</comment>
        <translation>%1 januari %2</translation>
    </message>
    <message>
        <source>%1 February %2</source>
        <comment>A date: %1 the day, %2 the year (February)</comment>
        <translation>%1 februari %2</translation>
    </message>
    <message>
        <source>%1 March %2</source>
        <comment>A date: %1 the day, %2 the year (March)</comment>
        <translation>%1 mars %2</translation>
    </message>
    <message>
        <source>%1 April %2</source>
        <comment>A date: %1 the day, %2 the year (April)</comment>
        <translation>%1 april %2</translation>
    </message>
    <message>
        <source>%1 May %2</source>
        <comment>A date: %1 the day, %2 the year (May)</comment>
        <translation>%1 maj %2</translation>
    </message>
    <message>
        <source>%1 June %2</source>
        <comment>A date: %1 the day, %2 the year (June)</comment>
        <translation>%1 juni %2</translation>
    </message>
    <message>
        <source>%1 July %2</source>
        <comment>A date: %1 the day, %2 the year (July)</comment>
        <translation>%1 juli %2</translation>
    </message>
    <message>
        <source>%1 August %2</source>
        <comment>A date: %1 the day, %2 the year (August)</comment>
        <translation>%1 augusti %2</translation>
    </message>
    <message>
        <source>%1 September %2</source>
        <comment>A date: %1 the day, %2 the year (September)</comment>
        <translation>%1 september %2</translation>
    </message>
    <message>
        <source>%1 October %2</source>
        <comment>A date: %1 the day, %2 the year (October)</comment>
        <translation>%1 oktober %2</translation>
    </message>
    <message>
        <source>%1 November %2</source>
        <comment>A date: %1 the day, %2 the year (November)</comment>
        <translation>%1 november %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <comment>A date: %1 the day, %2 the year (December)</comment>
        <translation>%1 december %2</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 enligt förordningen: kurs %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 enligt förordningen (avviker): kurs %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>avrundat till cent</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>avrundat till hundradel</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>avrundat till hel lira</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>avrundat till hel peseta</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>avrundat till hel escudo</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>avrundat till hel franc</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <comment>The web page's control that moves the converter into a window that stays on top</comment>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Keep the converter on top of other windows</source>
        <comment>The tooltip of that control</comment>
        <translation>Håll omräknaren ovanför andra fönster</translation>
    </message>
    <message>
        <source>Back into the page</source>
        <comment>The same control while the converter is in its window on top: its name</comment>
        <translation>Tillbaka till sidan</translation>
    </message>
    <message>
        <source>Put the converter back into the page</source>
        <comment>Its tooltip then</comment>
        <translation>Lägg tillbaka omräknaren på sidan</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Markera allt</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Tryck</translation>
    </message>
</context>
</TS>
