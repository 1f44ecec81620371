<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_TN" sourcelanguage="en">
    <context>
        <name>AddContactForm</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>لا يمكن ترك الاسم فارغًا</translation>
        </message>
    </context>
    <context>
        <name>AddNotificationDialog</name>
        <message>
            <source>Add Notification</source>
            <translation>إضافة إشعار</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>button: adds the notification</comment>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Title</source>
            <comment>a notification's title</comment>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>Message</source>
            <comment>a notification's text</comment>
            <translation>الرسالة</translation>
        </message>
        <message>
            <source>Type</source>
            <comment>a notification's kind</comment>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Send at a later time</source>
            <translation>الإرسال في وقت لاحق</translation>
        </message>
        <message>
            <source>Send on</source>
            <comment>the congress day a notification is sent</comment>
            <translation>يوم الإرسال</translation>
        </message>
        <message>
            <source>Send at</source>
            <comment>the time a notification is sent</comment>
            <translation>الساعة</translation>
        </message>
        <message>
            <source>Congress time (Tunis). Devices show it from that moment.</source>
            <translation>بتوقيت المؤتمر (تونس). تعرضه الأجهزة ابتداءً من تلك اللحظة.</translation>
        </message>
    </context>
    <context>
        <name>AddNotificationForm</name>
        <message>
            <source>System</source>
            <extracomment>A notification's type</extracomment>
            <translation>النظام</translation>
        </message>
        <message>
            <source>Reminder</source>
            <extracomment>A notification's type</extracomment>
            <translation>تذكير</translation>
        </message>
        <message>
            <source>Event</source>
            <extracomment>A notification's type</extracomment>
            <translation>فعالية</translation>
        </message>
        <message>
            <source>Day %1 (%2)</source>
            <comment>a congress day and its date</comment>
            <translation>اليوم %1 (%2)</translation>
        </message>
        <message>
            <source>Enter the time to send it as HH:MM, e.g. 13:50.</source>
            <translation>أدخل ساعة الإرسال بصيغة HH:MM، مثلًا 13:50.</translation>
        </message>
        <message>
            <source>That moment has passed. Choose a later time, or turn off Send at to send it now.</source>
            <translation>لقد مضى هذا الوقت. اختر وقتًا لاحقًا، أو أوقف الإرسال المؤجَّل للإرسال الآن.</translation>
        </message>
        <message>
            <source>Notification: %1</source>
            <comment>an unsent notification in the list of waiting items</comment>
            <translation>إشعار: %1</translation>
        </message>
    </context>
    <context>
        <name>AppTopBar</name>
        <message>
            <source>Back</source>
            <comment>button: the previous screen</comment>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>CategoryChip</name>
        <message>
            <source>selected</source>
            <comment>a category chip that is chosen</comment>
            <translation>محدّدة</translation>
        </message>
    </context>
    <context>
        <name>ComplaintDialog</name>
        <message>
            <source>Submit Complaint</source>
            <translation>تقديم شكوى</translation>
        </message>
        <message>
            <source>Submit</source>
            <comment>button</comment>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Complaint Title</source>
            <translation>عنوان الشكوى</translation>
        </message>
        <message>
            <source>Select Type</source>
            <translation>اختر النوع</translation>
        </message>
        <message>
            <source>Type</source>
            <comment>a complaint's kind</comment>
            <translation>النوع</translation>
        </message>
        <message>
            <source>Describe your complaint in detail...</source>
            <translation>صِف شكواك بالتفصيل…</translation>
        </message>
    </context>
    <context>
        <name>ComplaintForm</name>
        <message>
            <source>Technical Issue</source>
            <translation>مشكلة تقنية</translation>
        </message>
        <message>
            <source>App Bug</source>
            <translation>خلل في التطبيق</translation>
        </message>
        <message>
            <source>Content Issue</source>
            <translation>مشكلة في المحتوى</translation>
        </message>
        <message>
            <source>User Experience</source>
            <translation>تجربة الاستخدام</translation>
        </message>
        <message>
            <source>Accommodation Issue</source>
            <translation>مشكلة في الإقامة</translation>
        </message>
        <message>
            <source>Other</source>
            <extracomment>A complaint's type</extracomment>
            <translation>أخرى</translation>
        </message>
        <message>
            <source>Please fill in all fields</source>
            <translation>يُرجى ملء جميع الحقول</translation>
        </message>
        <message>
            <source>Complaint submitted successfully!</source>
            <translation>تم إرسال الشكوى بنجاح!</translation>
        </message>
        <message>
            <source>Failed to submit complaint</source>
            <translation>تعذّر إرسال الشكوى</translation>
        </message>
        <message>
            <source>Complaint: %1</source>
            <comment>an unsent complaint in the list of waiting items</comment>
            <translation>شكوى: %1</translation>
        </message>
    </context>
    <context>
        <name>ContactDetailsPage</name>
        <message>
            <source>Contact Details</source>
            <translation>تفاصيل جهة الاتصال</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>رقم الهاتف</translation>
        </message>
        <message>
            <source>Position</source>
            <comment>a contact's role in the committee</comment>
            <translation>المنصب</translation>
        </message>
        <message>
            <source>Call</source>
            <comment>button: phones the contact</comment>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>Copy Number</source>
            <translation>نسخ الرقم</translation>
        </message>
    </context>
    <context>
        <name>ContactDetailsPageState</name>
        <message>
            <source>Phone number copied for messaging</source>
            <translation>تم نسخ رقم الهاتف لإرسال رسالة</translation>
        </message>
    </context>
    <context>
        <name>ContactPhoneLine</name>
        <message>
            <source>Call %1</source>
            <comment>%1 is a phone number</comment>
            <translation>الاتصال بالرقم %1</translation>
        </message>
    </context>
    <context>
        <name>ContactRow</name>
        <message>
            <source>Remove from favorites: %1</source>
            <translation>إزالة من المفضّلة: %1</translation>
        </message>
        <message>
            <source>Add to favorites: %1</source>
            <translation>إضافة إلى المفضّلة: %1</translation>
        </message>
        <message>
            <source>Remove from favorites</source>
            <translation>إزالة من المفضّلة</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>إضافة إلى المفضّلة</translation>
        </message>
        <message>
            <source>Delete %1</source>
            <comment>%1 is a contact's name</comment>
            <translation>حذف %1</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button: deletes the contact</comment>
            <translation>حذف</translation>
        </message>
    </context>
    <context>
        <name>ContactsDirectory</name>
        <message>
            <source>Cannot make call. Please check phone permissions.</source>
            <translation>تعذّر إجراء المكالمة. يُرجى التحقق من أذونات الهاتف.</translation>
        </message>
    </context>
    <context>
        <name>ContactsScreen</name>
        <message>
            <source>Contacts</source>
            <translation>جهات الاتصال</translation>
        </message>
        <message>
            <source>Contacts page</source>
            <translation>صفحة جهات الاتصال</translation>
        </message>
        <message>
            <source>Emergency Numbers</source>
            <translation>أرقام الطوارئ</translation>
        </message>
        <message>
            <source>Add contact</source>
            <translation>إضافة جهة اتصال</translation>
        </message>
        <message>
            <source>Search contacts...</source>
            <translation>البحث في جهات الاتصال…</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>No contacts yet. Add one with the + button.</source>
            <translation>لا توجد جهات اتصال بعد. أضف واحدة بالزر +.</translation>
        </message>
        <message>
            <source>No contact matches your search</source>
            <translation>لا توجد جهة اتصال تطابق بحثك</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>button: closes the dialog</comment>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Add New Contact</source>
            <translation>إضافة جهة اتصال جديدة</translation>
        </message>
        <message>
            <source>Name</source>
            <comment>a contact's name</comment>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Role</source>
            <comment>a contact's role</comment>
            <translation>الصفة</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <translation>رقم الهاتف</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>button: adds the contact</comment>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>ContactsScreenState</name>
        <message>
            <source>Favorites</source>
            <translation>المفضّلة</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button</comment>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Delete Contact</source>
            <translation>حذف جهة الاتصال</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this contact?</source>
            <translation>هل تريد حقًا حذف جهة الاتصال هذه؟</translation>
        </message>
    </context>
    <context>
        <name>DestinationDetailPage</name>
        <message>
            <source>Opening Hours</source>
            <translation>أوقات الزيارة</translation>
        </message>
        <message>
            <source>Entrance Fee</source>
            <translation>رسوم الدخول</translation>
        </message>
        <message>
            <source>Category</source>
            <comment>a destination's kind</comment>
            <translation>الفئة</translation>
        </message>
        <message>
            <source>About</source>
            <comment>heading: the destination's description</comment>
            <translation>نبذة</translation>
        </message>
        <message>
            <source>Highlights</source>
            <translation>أبرز المعالم</translation>
        </message>
        <message>
            <source>Travel Tips</source>
            <translation>نصائح للزائر</translation>
        </message>
        <message>
            <source>Location</source>
            <comment>heading: where the destination is</comment>
            <translation>الموقع</translation>
        </message>
        <message>
            <source>Contact &amp; Information</source>
            <translation>الاتصال والمعلومات</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>الموقع الإلكتروني</translation>
        </message>
        <message>
            <source>Get Directions</source>
            <translation>الاتجاهات</translation>
        </message>
        <message>
            <source>Open in Maps</source>
            <translation>فتح في الخرائط</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>button: the previous screen</comment>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>button</comment>
            <translation>مشاركة</translation>
        </message>
    </context>
    <context>
        <name>DestinationDetailPageState</name>
        <message>
            <source>Check out %1 in %2, Tunisia!</source>
            <extracomment>The text shared about a destination: %1 its name, %2 its town</extracomment>
            <translation>اكتشف %1 في %2، تونس!</translation>
        </message>
        <message>
            <source>Copied to the clipboard, ready to share</source>
            <translation>تم النسخ إلى الحافظة وهو جاهز للمشاركة</translation>
        </message>
    </context>
    <context>
        <name>EmergencyNumberButton</name>
        <message>
            <source>Call</source>
            <comment>button: phones the number</comment>
            <translation>اتصال</translation>
        </message>
    </context>
    <context>
        <name>FeedbackDialog</name>
        <message>
            <source>Send Feedback</source>
            <translation>إرسال ملاحظات</translation>
        </message>
        <message>
            <source>Submit</source>
            <comment>button</comment>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Enter your feedback here...</source>
            <translation>اكتب ملاحظاتك هنا…</translation>
        </message>
    </context>
    <context>
        <name>FeedbackForm</name>
        <message>
            <source>Please enter your feedback</source>
            <translation>يُرجى كتابة ملاحظاتك</translation>
        </message>
        <message>
            <source>Thank you for your feedback!</source>
            <translation>شكرًا على ملاحظاتك!</translation>
        </message>
        <message>
            <source>Failed to submit feedback</source>
            <translation>تعذّر إرسال الملاحظات</translation>
        </message>
        <message>
            <source>Feedback: %1</source>
            <comment>unsent feedback in the list of waiting items</comment>
            <translation>ملاحظة: %1</translation>
        </message>
    </context>
    <context>
        <name>HomeScreenState</name>
        <message>
            <source>Home</source>
            <comment>bottom bar tab: the programme</comment>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>bottom bar tab: the tourism catalogue</comment>
            <translation>الخريطة</translation>
        </message>
        <message>
            <source>Contacts</source>
            <comment>bottom bar tab</comment>
            <translation>جهات الاتصال</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>bottom bar tab</comment>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Inbox</source>
            <comment>bottom bar tab: organisers' feedback and complaints</comment>
            <translation>صندوق الوارد</translation>
        </message>
    </context>
    <context>
        <name>InboxComplaintCard</name>
        <message>
            <source>Delete complaint %1</source>
            <comment>%1 is the complaint's title</comment>
            <translation>حذف الشكوى %1</translation>
        </message>
        <message>
            <source>Delete complaint</source>
            <translation>حذف الشكوى</translation>
        </message>
        <message>
            <source>finished</source>
            <comment>a complaint's status</comment>
            <translation>تمت المعالجة</translation>
        </message>
        <message>
            <source>ongoing</source>
            <comment>a complaint's status</comment>
            <translation>قيد المعالجة</translation>
        </message>
    </context>
    <context>
        <name>InboxFeedbackCard</name>
        <message>
            <source>Delete feedback %1</source>
            <comment>%1 is the feedback's text</comment>
            <translation>حذف الملاحظة %1</translation>
        </message>
        <message>
            <source>Delete feedback</source>
            <translation>حذف الملاحظة</translation>
        </message>
    </context>
    <context>
        <name>InboxFeedbackDialog</name>
        <message>
            <source>Feedback</source>
            <comment>a participant's message to the organisers</comment>
            <translation>الملاحظات</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>button: closes the dialog</comment>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>InboxRatingCard</name>
        <message numerus="yes">
            <source>%n star(s)</source>
            <comment>a rating</comment>
            <translation>
                <numerusform>%n نجمة</numerusform>
                <numerusform>نجمة واحدة</numerusform>
                <numerusform>نجمتان</numerusform>
                <numerusform>%n نجوم</numerusform>
                <numerusform>%n نجمة</numerusform>
                <numerusform>%n نجمة</numerusform>
            </translation>
        </message>
        <message>
            <source>Show fewer comments</source>
            <translation>عرض تعليقات أقل</translation>
        </message>
        <message numerus="yes">
            <source>Show %n more comment(s)</source>
            <translation>
                <numerusform>عرض %n تعليق إضافي</numerusform>
                <numerusform>عرض تعليق إضافي واحد</numerusform>
                <numerusform>عرض تعليقين إضافيين</numerusform>
                <numerusform>عرض %n تعليقات إضافية</numerusform>
                <numerusform>عرض %n تعليقًا إضافيًا</numerusform>
                <numerusform>عرض %n تعليق إضافي</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 of 5, %3</source>
            <comment>an event's name, its average rating, how many ratings</comment>
            <translation>%1: %2 من 5، %3</translation>
        </message>
    </context>
    <context>
        <name>InboxScreen</name>
        <message>
            <source>Inbox</source>
            <translation>صندوق الوارد</translation>
        </message>
        <message>
            <source>%1 page</source>
            <comment>%1 is the screen's title</comment>
            <translation>صفحة %1</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>button</comment>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Inbox lists</source>
            <translation>قوائم صندوق الوارد</translation>
        </message>
        <message>
            <source>Feedback</source>
            <comment>the list of participants' messages</comment>
            <translation>الملاحظات</translation>
        </message>
        <message>
            <source>Complaints</source>
            <translation>الشكاوى</translation>
        </message>
        <message>
            <source>No feedback available</source>
            <translation>لا توجد ملاحظات</translation>
        </message>
        <message>
            <source>No complaints available</source>
            <translation>لا توجد شكاوى</translation>
        </message>
        <message>
            <source>Export</source>
            <comment>button: saves the Inbox as CSV files</comment>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Export feedback, complaints and ratings as CSV</source>
            <translation>تصدير الملاحظات والشكاوى والتقييمات بصيغة CSV</translation>
        </message>
        <message>
            <source>Ratings</source>
            <translation>التقييمات</translation>
        </message>
        <message>
            <source>No ratings yet</source>
            <translation>لا توجد تقييمات بعد</translation>
        </message>
    </context>
    <context>
        <name>InboxScreenState</name>
        <message>
            <source>it is no longer in the inbox, or the spreadsheet could not be reached.</source>
            <translation>لم يعد العنصر في صندوق الوارد، أو تعذّر الوصول إلى جدول البيانات.</translation>
        </message>
        <message>
            <source>We couldn't load the inbox right now.</source>
            <translation>تعذّر تحميل صندوق الوارد حاليًا.</translation>
        </message>
        <message>
            <source>No message</source>
            <translation>لا توجد رسالة</translation>
        </message>
        <message>
            <source>Date: </source>
            <translation>التاريخ: </translation>
        </message>
        <message>
            <source>ID: </source>
            <comment>identifier</comment>
            <translation>المعرّف: </translation>
        </message>
        <message>
            <source>No title</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>a complaint without a type</comment>
            <translation>غير معروف</translation>
        </message>
        <message>
            <source>Mark as Ongoing</source>
            <translation>وضع علامة: قيد المعالجة</translation>
        </message>
        <message>
            <source>Mark as Finished</source>
            <translation>وضع علامة: تمت المعالجة</translation>
        </message>
        <message>
            <source>Failed to load data: %1</source>
            <translation>تعذّر تحميل البيانات: %1</translation>
        </message>
        <message>
            <source>Failed to update status</source>
            <translation>تعذّر تحديث الحالة</translation>
        </message>
        <message>
            <source>Status changed to finished</source>
            <translation>تغيّرت الحالة إلى: تمت المعالجة</translation>
        </message>
        <message>
            <source>Status changed to ongoing</source>
            <translation>تغيّرت الحالة إلى: قيد المعالجة</translation>
        </message>
        <message>
            <source>Delete Feedback</source>
            <translation>حذف الملاحظة</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this feedback?</source>
            <translation>هل تريد حقًا حذف هذه الملاحظة؟</translation>
        </message>
        <message>
            <source>Feedback deleted successfully</source>
            <translation>تم حذف الملاحظة بنجاح</translation>
        </message>
        <message>
            <source>Failed to delete feedback: </source>
            <translation>تعذّر حذف الملاحظة: </translation>
        </message>
        <message>
            <source>Delete Complaint</source>
            <translation>حذف الشكوى</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this complaint?</source>
            <translation>هل تريد حقًا حذف هذه الشكوى؟</translation>
        </message>
        <message>
            <source>Complaint deleted successfully</source>
            <translation>تم حذف الشكوى بنجاح</translation>
        </message>
        <message>
            <source>Failed to delete complaint: </source>
            <translation>تعذّر حذف الشكوى: </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>button</comment>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message numerus="yes">
            <source>%n row(s) of the ratings worksheet could not be read and are left out.</source>
            <translation>
                <numerusform>تعذّرت قراءة %n صف من ورقة التقييمات فاستُبعد.</numerusform>
                <numerusform>تعذّرت قراءة صف واحد من ورقة التقييمات فاستُبعد.</numerusform>
                <numerusform>تعذّرت قراءة صفّين من ورقة التقييمات فاستُبعدا.</numerusform>
                <numerusform>تعذّرت قراءة %n صفوف من ورقة التقييمات فاستُبعدت.</numerusform>
                <numerusform>تعذّرت قراءة %n صفًا من ورقة التقييمات فاستُبعدت.</numerusform>
                <numerusform>تعذّرت قراءة %n صف من ورقة التقييمات فاستُبعدت.</numerusform>
            </translation>
        </message>
        <message>
            <source>Untitled event</source>
            <translation>فعالية بلا عنوان</translation>
        </message>
        <message>
            <source>Event %1 (no longer in the schedule)</source>
            <comment>%1 is the event's id</comment>
            <translation>الفعالية %1 (لم تعد في البرنامج)</translation>
        </message>
        <message numerus="yes">
            <source>%n rating(s)</source>
            <translation>
                <numerusform>%n تقييم</numerusform>
                <numerusform>تقييم واحد</numerusform>
                <numerusform>تقييمان</numerusform>
                <numerusform>%n تقييمات</numerusform>
                <numerusform>%n تقييمًا</numerusform>
                <numerusform>%n تقييم</numerusform>
            </translation>
        </message>
        <message>
            <source>Only organisers can export the Inbox.</source>
            <translation>لا يمكن تصدير صندوق الوارد إلا للمنظّمين.</translation>
        </message>
        <message>
            <source>The Inbox has not been loaded yet; nothing was exported.</source>
            <translation>لم يُحمَّل صندوق الوارد بعد؛ لم يُصدَّر شيء.</translation>
        </message>
        <message>
            <source>Saved feedback, complaints and ratings to %1</source>
            <comment>%1 is a folder</comment>
            <translation>حُفظت الملاحظات والشكاوى والتقييمات في %1</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>button: opens the folder</comment>
            <translation>فتح</translation>
        </message>
        <message>
            <source>No app on this device could open %1</source>
            <comment>%1 is a folder</comment>
            <translation>لم يتمكّن أي تطبيق على هذا الجهاز من فتح %1</translation>
        </message>
    </context>
    <context>
        <name>LoginScreen</name>
        <message>
            <source>Login screen</source>
            <translation>شاشة تسجيل الدخول</translation>
        </message>
        <message>
            <source>TALVOR 2025 logo</source>
            <translation>شعار TALVOR 2025</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>اسم المستخدم</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>إظهار كلمة المرور</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>إخفاء كلمة المرور</translation>
        </message>
        <message>
            <source>Review and Agree to Terms</source>
            <translation>مراجعة الشروط والموافقة عليها</translation>
        </message>
        <message>
            <source>Login</source>
            <comment>button: signs in</comment>
            <translation>تسجيل الدخول</translation>
        </message>
    </context>
    <context>
        <name>NotificationCard</name>
        <message>
            <source>Delete notification %1</source>
            <comment>%1 is the notification's title</comment>
            <translation>حذف الإشعار %1</translation>
        </message>
        <message>
            <source>Delete notification</source>
            <translation>حذف الإشعار</translation>
        </message>
    </context>
    <context>
        <name>NotificationsWidget</name>
        <message>
            <source>Notifications</source>
            <translation>الإشعارات</translation>
        </message>
        <message>
            <source>Refresh Notifications</source>
            <translation>تحديث الإشعارات</translation>
        </message>
        <message>
            <source>No notifications available</source>
            <translation>لا توجد إشعارات</translation>
        </message>
        <message>
            <source>Add Notification</source>
            <translation>إضافة إشعار</translation>
        </message>
    </context>
    <context>
        <name>NotificationsWidgetState</name>
        <message>
            <source>N/A</source>
            <extracomment>Shown in place of a notification's missing title or message</extracomment>
            <translation>غير متوفر</translation>
        </message>
        <message>
            <source>We couldn't load notifications right now.</source>
            <translation>تعذّر تحميل الإشعارات حاليًا.</translation>
        </message>
        <message>
            <source>Day %1, %2</source>
            <comment>a congress day and a time</comment>
            <translation>اليوم %1، %2</translation>
        </message>
        <message>
            <source>Scheduled · %1</source>
            <comment>%1 is when the notification is sent</comment>
            <translation>مجدول · %1</translation>
        </message>
        <message>
            <source> (more than a year ahead: check the date)</source>
            <translation> (بعد أكثر من سنة: تحقّق من التاريخ)</translation>
        </message>
        <message>
            <source>Send at not understood (“%1”): shown to everyone now</source>
            <comment>%1 is what the organiser typed</comment>
            <translation>لم يُفهم وقت الإرسال (“%1”): يُعرض للجميع الآن</translation>
        </message>
    </context>
    <context>
        <name>ProfileScreen</name>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Language of the app</source>
            <translation>لغة التطبيق</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>the screen's title</comment>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>%1 page</source>
            <comment>%1 is the screen's title</comment>
            <translation>صفحة %1</translation>
        </message>
        <message>
            <source>Avatar</source>
            <translation>الصورة الرمزية</translation>
        </message>
        <message>
            <source>Account Information</source>
            <translation>معلومات الحساب</translation>
        </message>
        <message>
            <source>My programme</source>
            <translation>برنامجي</translation>
        </message>
        <message>
            <source>Reminder for starred events</source>
            <translation>تذكير بالفعاليات المميّزة بنجمة</translation>
        </message>
        <message>
            <source>App Information</source>
            <translation>معلومات التطبيق</translation>
        </message>
        <message>
            <source>Logout</source>
            <comment>button</comment>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Waiting to be sent</source>
            <translation>في انتظار الإرسال</translation>
        </message>
        <message>
            <source>%1 · saved on this device</source>
            <comment>%1 says how many items wait</comment>
            <translation>%1 · محفوظ على هذا الجهاز</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation>جارٍ الإرسال…</translation>
        </message>
        <message>
            <source>Send now</source>
            <translation>إرسال الآن</translation>
        </message>
        <message>
            <source>Written %1</source>
            <comment>%1 is when the item was written</comment>
            <translation>كُتب %1</translation>
        </message>
        <message>
            <source>Discard %1</source>
            <comment>%1 is the unsent item</comment>
            <translation>تجاهل %1</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>button: drops an unsent item</comment>
            <translation>تجاهل</translation>
        </message>
    </context>
    <context>
        <name>ProfileScreenState</name>
        <message>
            <source>Not specified</source>
            <extracomment>A profile field the user's record does not give</extracomment>
            <translation>غير محدّد</translation>
        </message>
        <message>
            <source>User Name</source>
            <comment>placeholder for a user without a name</comment>
            <translation>اسم المستخدم</translation>
        </message>
        <message>
            <source>Branch</source>
            <comment>the participant's branch, a profile field</comment>
            <translation>الفرع</translation>
        </message>
        <message>
            <source>Country</source>
            <comment>a profile field</comment>
            <translation>البلد</translation>
        </message>
        <message>
            <source>Terms and Conditions</source>
            <translation>الشروط والأحكام</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>سياسة الخصوصية</translation>
        </message>
        <message>
            <source>Send Feedback</source>
            <translation>إرسال ملاحظات</translation>
        </message>
        <message>
            <source>Help us improve the app</source>
            <translation>ساعدنا على تحسين التطبيق</translation>
        </message>
        <message>
            <source>Submit Complaint</source>
            <translation>تقديم شكوى</translation>
        </message>
        <message>
            <source>Report issues or problems</source>
            <translation>الإبلاغ عن مشكلة أو خلل</translation>
        </message>
        <message>
            <source>Confirm Logout</source>
            <translation>تأكيد تسجيل الخروج</translation>
        </message>
        <message>
            <source>Are you sure you want to logout?</source>
            <translation>هل تريد حقًا تسجيل الخروج؟</translation>
        </message>
        <message>
            <source>Logout</source>
            <comment>button</comment>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>button</comment>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>no reminder</comment>
            <translation>متوقف</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) before</source>
            <comment>reminder before a starred event</comment>
            <translation>
                <numerusform>قبل %n دقيقة</numerusform>
                <numerusform>قبل دقيقة واحدة</numerusform>
                <numerusform>قبل دقيقتين</numerusform>
                <numerusform>قبل %n دقائق</numerusform>
                <numerusform>قبل %n دقيقة</numerusform>
                <numerusform>قبل %n دقيقة</numerusform>
            </translation>
        </message>
        <message>
            <source>Your reminder choice could not be saved on this device.</source>
            <translation>تعذّر حفظ اختيار التذكير على هذا الجهاز.</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>button: drops an unsent item</comment>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>Keep</source>
            <comment>button: keeps an unsent item</comment>
            <translation>إبقاء</translation>
        </message>
        <message>
            <source>Discard</source>
            <comment>title: dropping an unsent item</comment>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>It will not be sent, and it is removed from this device.</source>
            <translation>لن يُرسَل، وسيُحذف من هذا الجهاز.</translation>
        </message>
        <message numerus="yes">
            <source>Are you sure you want to logout? %n item(s) you wrote have not been sent yet: they stay on this device and will be sent once you sign in again.</source>
            <translation>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصر كتبته: سيبقى على هذا الجهاز ويُرسَل عند تسجيل دخولك مجددًا.</numerusform>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد عنصر واحد كتبته: سيبقى على هذا الجهاز ويُرسَل عند تسجيل دخولك مجددًا.</numerusform>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد عنصران كتبتهما: سيبقيان على هذا الجهاز ويُرسَلان عند تسجيل دخولك مجددًا.</numerusform>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم تُرسَل بعد %n عناصر كتبتها: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصرًا كتبتها: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
                <numerusform>هل تريد حقًا تسجيل الخروج؟ لم يُرسَل بعد %n عنصر كتبته: ستبقى على هذا الجهاز وتُرسَل عند تسجيل دخولك مجددًا.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProfileTile</name>
        <message>
            <source>%1 flag</source>
            <comment>%1 is a country</comment>
            <translation>علم %1</translation>
        </message>
    </context>
    <context>
        <name>ReminderPlan</name>
        <message numerus="yes">
            <source>Starts in %n minute(s)</source>
            <translation>
                <numerusform>يبدأ بعد %n دقيقة</numerusform>
                <numerusform>يبدأ بعد دقيقة واحدة</numerusform>
                <numerusform>يبدأ بعد دقيقتين</numerusform>
                <numerusform>يبدأ بعد %n دقائق</numerusform>
                <numerusform>يبدأ بعد %n دقيقة</numerusform>
                <numerusform>يبدأ بعد %n دقيقة</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TravelHomePage</name>
        <message>
            <source>Map</source>
            <comment>the tourism catalogue's title</comment>
            <translation>الخريطة</translation>
        </message>
        <message>
            <source>Explore Tunisia</source>
            <translation>اكتشف تونس</translation>
        </message>
        <message>
            <source>Hello, Talvorian!</source>
            <translation>مرحبًا بك!</translation>
        </message>
        <message>
            <source>Explore Tunisia with us</source>
            <translation>اكتشف تونس معنا</translation>
        </message>
        <message>
            <source>Search destination, activities...</source>
            <translation>ابحث عن وجهة أو نشاط…</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>No destination matches your search</source>
            <translation>لا توجد وجهة تطابق بحثك</translation>
        </message>
        <message>
            <source>No destinations in this category yet</source>
            <translation>لا توجد وجهات في هذه الفئة بعد</translation>
        </message>
        <message>
            <source>Top Destinations</source>
            <translation>أبرز الوجهات</translation>
        </message>
    </context>
</TS>
