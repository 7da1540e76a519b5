<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb_LU" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Kopéieren</translation>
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
        <translation>Ctrl+Erof: nächst Wärung</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Erop: vireg Wärung</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Belsch</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Däitschland</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Spuenien</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>Frankräich</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Lëtzebuerg</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Nidderlanden</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Éisträich</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Betrag an Euro</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Betrag an Landeswährung</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Fändelen</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Euro-Agab</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Resultat an Landeswährung</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Währungscode</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Resultat an Euro</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Banknotes and coins: %1</source>
        <comment>A flag's tooltip line on exchanging old cash: %1 the status, for notes and coins alike</comment>
        <translation>Bankbilljeeën a Mënzen: %1</translation>
    </message>
    <message>
        <source>Banknotes: %1</source>
        <comment>A flag's tooltip line: %1 the status of the banknotes</comment>
        <translation>Bankbilljeeën: %1</translation>
    </message>
    <message>
        <source>coins: %1</source>
        <comment>Continues the line after the banknotes: %1 the status of the coins</comment>
        <translation>Mënzen: %1</translation>
    </message>
    <message>
        <source>exchanged without time limit by %1</source>
        <comment>Exchange status: %1 the national central bank's name</comment>
        <translation>ouni Zäitlimit ëmgetosch vun %1</translation>
    </message>
    <message>
        <source>exchanged until %1 by %2</source>
        <comment>Exchange status: %1 the last day, %2 the national central bank's name</comment>
        <translation>ëmgetosch bis den %1 vun %2</translation>
    </message>
    <message>
        <source>exchange ended on %1</source>
        <comment>Exchange status: %1 the last day, which has passed</comment>
        <translation>den Ëmtausch ass den %1 ausgelaf</translation>
    </message>
    <message>
        <source>not for cash obtained in trade after %1</source>
        <comment>Ends the exchange line: %1 the day after which cash obtained in trade is refused</comment>
        <translation>net fir Boergeld, dat nom %1 am Handel kritt gouf</translation>
    </message>
    <message>
        <source>%1 January %2</source>
        <comment>A date: %1 the day, %2 the year (January)</comment>
        <translation>%1. Januar %2</translation>
    </message>
    <message>
        <source>%1 February %2</source>
        <comment>A date: %1 the day, %2 the year (February)</comment>
        <translation>%1. Februar %2</translation>
    </message>
    <message>
        <source>%1 March %2</source>
        <comment>A date: %1 the day, %2 the year (March)</comment>
        <translation>%1. Mäerz %2</translation>
    </message>
    <message>
        <source>%1 April %2</source>
        <comment>A date: %1 the day, %2 the year (April)</comment>
        <translation>%1. Abrëll %2</translation>
    </message>
    <message>
        <source>%1 May %2</source>
        <comment>A date: %1 the day, %2 the year (May)</comment>
        <translation>%1. Mee %2</translation>
    </message>
    <message>
        <source>%1 June %2</source>
        <comment>A date: %1 the day, %2 the year (June)</comment>
        <translation>%1. Juni %2</translation>
    </message>
    <message>
        <source>%1 July %2</source>
        <comment>A date: %1 the day, %2 the year (July)</comment>
        <translation>%1. Juli %2</translation>
    </message>
    <message>
        <source>%1 August %2</source>
        <comment>A date: %1 the day, %2 the year (August)</comment>
        <translation>%1. August %2</translation>
    </message>
    <message>
        <source>%1 September %2</source>
        <comment>A date: %1 the day, %2 the year (September)</comment>
        <translation>%1. September %2</translation>
    </message>
    <message>
        <source>%1 October %2</source>
        <comment>A date: %1 the day, %2 the year (October)</comment>
        <translation>%1. Oktober %2</translation>
    </message>
    <message>
        <source>%1 November %2</source>
        <comment>A date: %1 the day, %2 the year (November)</comment>
        <translation>%1. November %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <comment>A date: %1 the day, %2 the year (December)</comment>
        <translation>%1. Dezember %2</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 no der Verordnung: Cours %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 no der Verordnung (anescht): Cours %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>op de Cent gerount</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>op den Honnertstel gerount</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>op déi ganz Lira gerount</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>op déi ganz Peseta gerount</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>op de ganzen Escudo gerount</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>op de ganze Frang gerount</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <comment>The web page's control that moves the converter into a window that stays on top</comment>
        <translation>Ëmmer uewen</translation>
    </message>
    <message>
        <source>Keep the converter on top of other windows</source>
        <comment>The tooltip of that control</comment>
        <translation>De Konverter iwwer den anere Fënsteren halen</translation>
    </message>
    <message>
        <source>Back into the page</source>
        <comment>The same control while the converter is in its window on top: its name</comment>
        <translation>Zréck an d'Säit</translation>
    </message>
    <message>
        <source>Put the converter back into the page</source>
        <comment>Its tooltip then</comment>
        <translation>De Konverter zréck an d'Säit setzen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Réckgängeg maachen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopéieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>A&amp;pechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswielen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Läschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wielen</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Drécken</translation>
    </message>
</context>
</TS>
